/*
 * Tests the videoenc launcher two ways. Its helpers are called directly: wrapper-script parsing,
 * bit-rate rules, write-failure detection, sound-length checks, packet cuts, Ogg Opus patching,
 * loudness summaries and child output. The built launcher is also run as a child through
 * TRedirector by runConverter, which gathers its output and exit code. Launcher tests set up
 * inputs in a ScratchDir and sometimes pass an environment that points QUILLON_FFMPEG elsewhere or
 * preloads a library. They then check the exit status, words in the output and which files remain
 * in the directory.
 */
#include "../../tools/videoenc/avisynth_script.h"
#include "../../tools/videoenc/bit_rate_rules.h"
#include "../../tools/videoenc/child_output.h"
#include "../../tools/videoenc/packet_cut.h"
#include "../../tools/videoenc/written_loudness.h"
#include "../../tools/videoenc/sound_length.h"
#include "../../tools/videoenc/write_failure.h"
#include "runner/redirector.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>

using namespace quillon;
using namespace quillon::test;

namespace {

// What one launcher run gave back: all its output in order of arrival, and the exit code, which
// stays -1 if the end was never reported.
struct ConverterRun {
    std::string output;
    int exitCode = -1;
};

// Runs the launcher through the runner, as the program does.
ConverterRun runConverter(const std::string &arguments, std::optional<std::vector<std::string>> environment = {})
{
    TRedirector r;
    ConverterRun run;
    bool ended = false;
    // Both streams feed one string, so a test can look for a message without knowing which stream
    // it was written to.
    r.OnData = r.OnErrorData = [&](TRedirector &, const char *d, int n) { run.output.append(d, n); };
    // ended is set only after the exit code is stored, so the wait below never returns with
    // exitCode still -1 from a finished process.
    r.OnTerminated = [&](TRedirector &self) {
        run.exitCode = self.LastExitCode();
        ended = true;
    };
    r.Environment = std::move(environment);
    // The arguments are appended straight after the program path with no separator, so every
    // caller starts them with a blank.
    r.SetCommandline(ProgramDir() + "videoenc.dll" + arguments);
    r.Start();
    // A run that does not end within the limit fails the test but still returns, with exitCode -1
    // and whatever output came so far.
    EXPECT_TRUE(PumpUntil([&] { return ended; }, 60000));
    return run;
}

// The one-line script form that SourceOfWrapperScript accepts: the path in DirectShowSource with
// fps=30 and convertfps=true, ended by CRLF. Quotes inside the path are left as they are.
std::string wrapperScriptFor(const std::string &source)
{
    return "DirectShowSource(\"" + source + "\", fps=30, convertfps=true)\r\n";
}

} // namespace

TEST(WrapperScript, OnlyTheProbesOneLineFormIsAccepted)
{
    using videoenc::SourceOfWrapperScript;
    // A blank in the path is kept as it is.
    EXPECT_EQ(SourceOfWrapperScript(wrapperScriptFor("/v/a b.avi")), "/v/a b.avi");
    EXPECT_EQ(SourceOfWrapperScript(wrapperScriptFor("/v/ä ö.avi")), "/v/ä ö.avi");
    // Without the closing CRLF the line is still accepted.
    EXPECT_EQ(SourceOfWrapperScript("DirectShowSource(\"/v/a.avi\", fps=30, convertfps=true)"), "/v/a.avi");
    // A quote inside the path must not end it early: the whole of /v/a"b.avi is expected back.
    EXPECT_EQ(SourceOfWrapperScript(wrapperScriptFor("/v/a\"b.avi")), "/v/a\"b.avi");
    // Each is refused: an empty script, another source filter, an empty path, another frame rate,
    // and a second line after the source.
    for (const std::string bad : {"", "AviSource(\"/v/a.avi\")\r\n", "DirectShowSource(\"\", fps=30, convertfps=true)",
                                  "DirectShowSource(\"/v/a.avi\", fps=25, convertfps=true)\r\n",
                                  "DirectShowSource(\"/v/a.avi\", fps=30, convertfps=true)\r\nTrim(0, 10)\r\n"})
        EXPECT_FALSE(SourceOfWrapperScript(bad).has_value()) << bad;
}

TEST(Launcher, ProbePrintsDurationStreamAndAudioLines)
{
    // Only -i and a file makes the launcher probe; the checks expect a two-second clip at 160x120
    // with sound.
    const ConverterRun run = runConverter("  -i " + QuoteForCommandLine(Clip("mp4")));
    EXPECT_NE(run.output.find("Duration: 00:00:02"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Audio: "), std::string::npos);
    EXPECT_NE(run.output.find(", 160x120"), std::string::npos);
}

TEST(Launcher, ReadsTheWrapperScriptOfAPathWithBlanksAndNonAsciiLetters)
{
    ScratchDir dir;
    // A name with blanks and accented letters, so the path must survive both the script text and
    // the command line.
    const std::string source = dir.file("mon film été.avi");
    std::filesystem::copy_file(Clip("avi"), source);
    const std::string script = dir.file("tmp1.avs");
    WriteFile(script, wrapperScriptFor(source));
    // The launcher gets the .avs script, not the video, and must read the source path out of it to
    // probe.
    const ConverterRun run = runConverter("  -i " + QuoteForCommandLine(script));
    EXPECT_NE(run.output.find("Duration: 00:00:02"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Audio: "), std::string::npos);
}

TEST(Launcher, AnyOtherScriptIsUnreadable)
{
    ScratchDir dir;
    const std::string script = dir.file("other.avs");
    // A valid AviSynth line but not the wrapper form, so it is refused before anything is probed.
    WriteFile(script, "Version()\r\n");
    const ConverterRun run = runConverter("  -i " + QuoteForCommandLine(script));
    EXPECT_NE(run.exitCode, 0);
    // No Duration line shows that nothing was probed.
    EXPECT_EQ(run.output.find("Duration: "), std::string::npos);
    EXPECT_NE(run.output.find("unreadable AviSynth script"), std::string::npos);
}

TEST(Launcher, MissingFfmpegIsAClearError)
{
    // FFmpeg is pointed at a path that does not exist, with only a short PATH beside it.
    std::vector<std::string> env{"QUILLON_FFMPEG=/nonexistent/ffmpeg", "PATH=/usr/bin:/bin"};
    const ConverterRun run = runConverter("  -i " + QuoteForCommandLine(Clip("mp4")), env);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("cannot run FFmpeg (/nonexistent/ffmpeg)"), std::string::npos) << run.output;
}

TEST(Launcher, PathsThatLookLikeOptionsOrProtocolsAreFiles)
{
    ScratchDir dir;
    // The source begins with -i and the outputs with -y, pipe: or concat:, each of which FFmpeg
    // reads as an option or a protocol when given bare.
    const std::string source = dir.file("-i.mp4");
    std::filesystem::copy_file(Clip("mp4"), source);
    for (const std::string name : {"-y.MP3", "pipe:1.MP3", "concat:x.MP3"}) {
        const std::string output = dir.file(name);
        const ConverterRun run = runConverter(" -vn  -i " + QuoteForCommandLine(source) +
                                              "  -ac 1 -ar 22050 -ab 64000 " + QuoteForCommandLine(output));
        // Each run must succeed and leave a real MP3 under exactly that name.
        EXPECT_EQ(run.exitCode, 0) << name << run.output;
        EXPECT_EQ(FfprobeAudio(output).codec, "mp3") << name;
    }
}

TEST(Launcher, LegacyEncoderNamesAreMapped)
{
    ScratchDir dir;
    const std::string source = QuoteForCommandLine(Clip("mp4"));
    const std::string ogg = dir.file("a.OGG");
    // vorbis is the older encoder name; the output must still probe as vorbis.
    ConverterRun run =
        runConverter(" -vn  -i " + source + "  -acodec vorbis -ar 22050 -ab 64000 " + QuoteForCommandLine(ogg));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FfprobeAudio(ogg).codec, "vorbis");

    const std::string gp = dir.file("a.3GP");
    // libamr_nb into .3GP at 8000 Hz mono; the check accepts amr_nb or aac, but the rate and
    // channel count must hold either way.
    run = runConverter(" -vn  -i " + source + "  -acodec libamr_nb  -ac 1 -ar 8000 -ab 12200  " +
                       QuoteForCommandLine(gp));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const ProbedAudio audio = FfprobeAudio(gp);
    EXPECT_TRUE(audio.codec == "amr_nb" || audio.codec == "aac") << audio.codec;
    EXPECT_EQ(audio.sampleRate, 8000);
    EXPECT_EQ(audio.channels, 1);
}

TEST(Launcher, NeverWaitsForInputNorOverwritesWithoutBeingAsked)
{
    ScratchDir dir;
    const std::string output = dir.file("exists.MP3");
    // An existing file and no -y: the launcher must fail instead of waiting for FFmpeg's overwrite
    // question on its input, and the file keeps its bytes.
    WriteFile(output, "keep me");
    const ConverterRun run = runConverter(" -vn  -i " + QuoteForCommandLine(Clip("mp4")) +
                                          "  -ac 2 -ar 22050 -ab 64000 " + QuoteForCommandLine(output));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(ReadFile(output), "keep me");
}

TEST(BitRateRules, TheNearestRateTheEncoderTakes)
{
    using videoenc::AcceptedBitRate;
    // asked is the rate passed in; taken is what AcceptedBitRate must return for that encoder,
    // sample rate and channel count.
    struct Case {
        const char *encoder;
        long sampleRate;
        int channels;
        long asked, taken;
    };
    // For example, libvorbis at 11025 Hz mono keeps 16000 but lowers 56000 to 50000, and wmav2
    // raises 16000 to 24000 at 11025 Hz stereo and at 44100 Hz mono. For libopus, 320000 in stereo
    // stays under 2 x 256000 = 512000, while mono is capped at 256000.
    const Case cases[] = {
        {"wmav2", 11025, 2, 16000, 24000},        {"wmav2", 44100, 1, 16000, 24000},
        {"wmav2", 44100, 2, 320000, 320000},      {"libvorbis", 11025, 2, 320000, 100000},
        {"libvorbis", 11025, 1, 16000, 16000},    {"libvorbis", 11025, 1, 56000, 50000},
        {"libvorbis", 22050, 2, 16000, 30000},    {"libvorbis", 22050, 2, 192000, 180000},
        {"libvorbis", 22050, 1, 96000, 90000},    {"libvorbis", 44100, 2, 32000, 45000},
        {"libvorbis", 44100, 2, 320000, 320000},  {"libvorbis", 44100, 1, 256000, 240000},
        {"libvorbis", 44100, 6, 16000, 16000}, // no rule known: as asked
        {"libmp3lame", 11025, 2, 320000, 320000}, {"aac", 44100, 1, 16000, 16000},
        // libopus takes at most 256 kbit/s a channel.
        {"libopus", 48000, 2, 320000, 320000},    {"libopus", 48000, 1, 320000, 256000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AcceptedBitRate(c.encoder, c.sampleRate, c.channels, c.asked), c.taken)
            << c.encoder << " " << c.sampleRate << " Hz " << c.channels << " ch " << c.asked;
}

TEST(Launcher, AnOutputAppearsOnlyWholeAndReplacesAFileOnlyWhenTold)
{
    ScratchDir dir;
    const std::string output = dir.file("talk.MP3");
    // Shared arguments: each run appends only the output path, and the last run also puts -y in
    // front.
    const std::string extract = " -vn  -i " + QuoteForCommandLine(Clip("mp4")) + "  -ac 2 -ar 22050 -ab 64000 ";
    const ConverterRun run = runConverter(extract + QuoteForCommandLine(output));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FfprobeAudio(output).codec, "mp3");
    // Exactly one entry after success: no temporary file remains beside the output.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "nothing beside it";

    // A file at the name, even an empty one, is the user's.
    const std::string old = dir.file("old.MP3");
    WriteFile(old, "");
    const ConverterRun refused = runConverter(extract + QuoteForCommandLine(old));
    // Exit status 1 with a message, and the empty file stays empty.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.output.find("already exists; it is not replaced"), std::string::npos) << refused.output;
    EXPECT_EQ(ReadFile(old), "");
    // Told to replace it, the launcher does so only with a whole new file.
    const ConverterRun replaced = runConverter(" -y" + extract + QuoteForCommandLine(old));
    EXPECT_EQ(replaced.exitCode, 0) << replaced.output;
    EXPECT_EQ(FfprobeAudio(old).codec, "mp3");
    // Two entries, talk.MP3 and old.MP3, so replacing left nothing temporary either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(WriteFailureWatch, OnlyFfmpegsOwnErrorLinesCount)
{
    using videoenc::WriteFailureWatch;
    struct Case {
        const char *line;
        bool failed;
    };
    // The first four are FFmpeg's own reports of a failed write or close. The rest carry the same
    // words only inside a quoted path, a metadata tag or an unrelated encoder line, or are empty.
    const Case cases[] = {
        {"Error writing trailer of file:/o/.a.quillon-Ab3xYz.MP3: No space left on device", true},
        {"Error closing file file:/o/.a.quillon-Ab3xYz.MP3: Disk quota exceeded", true},
        {"av_interleaved_write_frame(): File too large", true},
        {"[mp3 @ 0x55d0] Failed to write frame: No space left on device", true},
        // A source or a tag with such words in it is no failure.
        {"Input #0, mov,mp4,m4a,3gp,3g2,mj2, from 'file:/v/File too large.mp4':", false},
        {"    title           : Disk quota exceeded", false},
        {"Output #0, mp3, to 'file:/o/.No space left on device.quillon-Ab3xYz.MP3':", false},
        {"[aac @ 0x55d0] Qavg: 491.822", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WriteFailureWatch::TellsOfAFailedWrite(c.line), c.failed) << c.line;
    // Lines cut anywhere, ended by CR or LF.
    WriteFailureWatch watch;
    // The tag line holds failure words but is no error, the progress line ends with CR alone, and
    // "Error writ" is left open.
    const std::string output = "    title : File too large\r\nsize=  1kB time=00:00:01.00 \rError writ";
    watch.Feed(output.data(), output.size());
    // Nothing yet: the tag does not count and the last line is unfinished.
    EXPECT_FALSE(watch.Seen());
    const std::string rest = "ing trailer of x: No space left on device\n";
    watch.Feed(rest.data(), rest.size());
    // The second chunk completes "Error writing trailer ...", which now counts.
    EXPECT_TRUE(watch.Seen());
}

TEST(Launcher, ASourceNamedLikeAnErrorIsExtracted)
{
    ScratchDir dir;
    // The source is named after one of the failure phrases; FFmpeg repeats the name in its input
    // line, which must not be taken for a failed write.
    const std::string source = dir.file("File too large.mp4");
    std::filesystem::copy_file(Clip("mp4"), source);
    const std::string output = dir.file("out.MP3");
    const ConverterRun run = runConverter(" -vn  -i " + QuoteForCommandLine(source) + "  -ac 2 -ar 22050 -ab 64000 " +
                                          QuoteForCommandLine(output));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(FfprobeAudio(output).codec, "mp3");
}

namespace {

// The names of the entries directly in dir, in directory order; tests compare the result with an
// empty vector, so the order does not matter.
std::vector<std::string> namesIn(const std::string &dir)
{
    std::vector<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    return names;
}

// The current environ followed by more. A name already in environ that more sets again appears
// twice, with the later entry last.
std::vector<std::string> environmentWith(const std::vector<std::string> &more)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), more.begin(), more.end());
    return env;
}

} // namespace

// However FFmpeg fails, the launcher says so with its exit status and leaves
// nothing behind: no output, no temporary file.
TEST(Launcher, EveryFailureOfFfmpegLeavesNothing)
{
    ScratchDir dir, fakes;
    // name labels the case and its script file; exitCode is what the launcher must return; said is
    // text the output must contain, and an empty said matches any output.
    struct Case {
        const char *name, *ffmpeg; // the stand-in's body; "$out" is the file it is to write
        int exitCode;
        const char *said;
    };
    // A plain FFmpeg exit code is passed on as it is, and a crash comes back as 128 plus the
    // signal number, as a shell reports it.
    const Case cases[] = {
        {"fails", "exit 3", 3, ""},
        {"crashes", "kill -SEGV $$", 128 + SIGSEGV, "FFmpeg was ended by signal 11"},
        {"writes, then fails", "echo sound > \"$out\"; exit 1", 1, ""},
        {"says the disk is full", "echo sound > \"$out\"; echo 'Error writing trailer of x: No space left on device' >&2",
         1, "the output file could not be written whole"},
        {"writes nothing", "exit 0", 1, "FFmpeg wrote nothing into the output file"},
        {"encodes nothing", "echo header > \"$out\"; echo 'Output file is empty, nothing was encoded' >&2", 1,
         "no sound could be read from the source"},
        {"cannot be found", nullptr, 127, "cannot run FFmpeg"},
    };
    for (const Case &c : cases) {
        const std::string fake = fakes.file(std::string(c.name) + ".sh");
        if (c.ffmpeg)
            WriteScript(fake, std::string("for out; do :; done; out=${out#file:}\n") + c.ffmpeg + "\n");
        // Without a body, QUILLON_FFMPEG names a file that was never written, which must give exit
        // 127.
        const ConverterRun run =
            runConverter(" -vn -i " + QuoteForCommandLine(Clip("mp4")) + " -ar 22050 " + QuoteForCommandLine(dir.file("a.MP3")),
                         environmentWith({"QUILLON_FFMPEG=" + (c.ffmpeg ? fake : fakes.file("missing"))}));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find(c.said), std::string::npos) << c.name << "\n" << run.output;
        // dir is shared by all cases, so a file left by one case would also fail every later one.
        EXPECT_EQ(namesIn(dir.path().string()), std::vector<std::string>{}) << c.name;
    }
}

TEST(Launcher, AFlushThatFailsIsAFailure)
{
    ScratchDir dir;
    // LD_PRELOAD loads the library that QUILLON_FSYNC_FAILS names, and the check below expects
    // Input/output error. verify_asan_link_order=0 lets a sanitized launcher start with a library
    // preloaded ahead of the ASan runtime.
    const ConverterRun run = runConverter(
        " -vn -i " + QuoteForCommandLine(Clip("mp4")) + " -ar 22050 " + QuoteForCommandLine(dir.file("a.MP3")),
        environmentWith({"LD_PRELOAD=" QUILLON_FSYNC_FAILS, "ASAN_OPTIONS=verify_asan_link_order=0"}));
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("the output file could not be written whole: Input/output error"), std::string::npos)
        << run.output;
    EXPECT_EQ(namesIn(dir.path().string()), std::vector<std::string>{});
}

TEST(Launcher, AStopFromOutsideRemovesWhatWasBeingWritten)
{
    ScratchDir dir;
    TRedirector r;
    bool ended = false;
    r.OnTerminated = [&](TRedirector &) { ended = true; };
    // QUILLON_FFMPEG is set to the path PacedFfmpeg gives; the test relies on that program still
    // writing once a file appears.
    r.Environment = environmentWith({"QUILLON_FFMPEG=" + PacedFfmpeg(true, false)});
    r.SetCommandline(ProgramDir() + "videoenc.dll -vn -i " + QuoteForCommandLine(Clip("four")) + " -ar 22050 " +
                     QuoteForCommandLine(dir.file("a.MP3")));
    r.Start();
    // Waits until an entry appears, so the stop comes while a file is being written.
    ASSERT_TRUE(PumpUntil([&] { return !namesIn(dir.path().string()).empty(); }, 10000));
    ::kill(r.ProcessId(), SIGTERM); // as the end of the program that started it
    ASSERT_TRUE(PumpUntil([&] { return ended; }, 10000));
    // The exit code must be 128 plus SIGTERM, and the partial file must be gone.
    EXPECT_EQ(r.LastExitCode(), 128 + SIGTERM);
    EXPECT_EQ(namesIn(dir.path().string()), std::vector<std::string>{});
}

TEST(SoundLength, ReadsWhatFfmpegAndFfprobeSay)
{
    // One report fed FFmpeg's lines in order; each answer below depends on the lines seen so far.
    videoenc::ExtractionReport report;
    // Expected from these lines: only the first Duration counts (64.0, not 9.0); the mapping line
    // gives source stream 2; the last progress line gives 63.73 s extracted; the size= text inside
    // a tag is ignored.
    for (const char *line : {"  Duration: 00:01:04.00, start: 0.000000, bitrate: 118 kb/s",
                             "      DURATION        : 00:00:08.500000000",
                             "  Duration: 00:00:09.00, start: 0.000000, bitrate: 1 kb/s", // a second input's
                             "Stream mapping:", "  Stream #0:2 -> #0:0 (aac (native) -> mp3 (libmp3lame))",
                             "Press [q] to stop, [?] for help",
                             "size=       1kB time=00:00:00.00 bitrate=N/A speed=   0x",
                             "size=      59kB time=00:01:03.73 bitrate= 130.1kbits/s speed= 217x",
                             "    title           : size= time=99:00:00.00 "})
        report.Line(line);
    EXPECT_EQ(report.SourceStream(), 2);
    EXPECT_DOUBLE_EQ(report.InputDuration(), 64.0);
    EXPECT_DOUBLE_EQ(report.Extracted(), 63.73);
    EXPECT_FALSE(report.NothingEncoded());
    // FFmpeg's own closing line sets NothingEncoded.
    report.Line("Output file is empty, nothing was encoded (check -ss / -t / -frames parameters if used)");
    EXPECT_TRUE(report.NothingEncoded());
    // An encoder's note of what it does is no complaint; a decoder's word is.
    report.Line("[flac @ 0x5639e279d000] encoding as 24 bits-per-sample");
    EXPECT_FALSE(report.Complained());
    report.Line("[aac @ 0x55d1] Input buffer exhausted before END element found");
    EXPECT_TRUE(report.Complained());
    // A decoder that says only this much has skipped frames too.
    videoenc::ExtractionReport decoding;
    decoding.Line("Error while decoding stream #0:1: Invalid data found when processing input");
    EXPECT_TRUE(decoding.Complained());

    // ffprobe's flat output: stream 0 has its own duration, stream 1 only a DURATION tag, and
    // stream 2 neither, so it falls back to format.duration.
    const std::string flat = "streams.stream.0.index=0\nstreams.stream.0.duration=\"10.000000\"\n"
                             "streams.stream.1.index=1\nstreams.stream.1.duration=\"N/A\"\n"
                             "streams.stream.1.tags.DURATION=\"00:00:08.500000000\"\n"
                             "streams.stream.2.index=2\nstreams.stream.2.duration=\"N/A\"\nformat.duration=\"10.040000\"\n";
    EXPECT_DOUBLE_EQ(videoenc::TrackLength(flat, 0), 10.0);
    EXPECT_DOUBLE_EQ(videoenc::TrackLength(flat, 1), 8.5);
    // With false the tag is not used, so stream 1 also falls back to format.duration, 10.04.
    EXPECT_DOUBLE_EQ(videoenc::TrackLength(flat, 1, false), 10.04) << "a tag copied into an output says nothing";
    EXPECT_DOUBLE_EQ(videoenc::TrackLength(flat, 2), 10.04);
    // Empty input, or only a negative or nan value, gives -1.
    EXPECT_DOUBLE_EQ(videoenc::TrackLength("", 0), -1);
    EXPECT_DOUBLE_EQ(videoenc::TrackLength("streams.stream.0.duration=\"-5\"\nformat.duration=\"nan\"\n", 0), -1);
}

TEST(SoundLength, AShortfallBeyondWhatEncodersRoundAwayIsDamage)
{
    struct Case {
        double extracted, expected;
        bool whole;
    };
    // 9.96 of 10.0 is 0.4% short and passes, while 9.60 is 4% short and fails. Of an hour, 3582 is
    // 0.5% short and passes, and 3570, about 0.83%, fails. Being over, as 10.3 is, is no
    // shortfall.
    const Case cases[] = {
        {10.0, 10.0, true},  {9.96, 10.0, true},   {10.3, 10.0, true}, // a frame either way
        {9.60, 10.0, false}, {3.73, 10.0, false},  {0.0, 10.0, false},
        {3582, 3600, true},  {3570, 3600, false},  // half a per cent of an hour
        {5.0, -1, true},     {0.0, 0.0, true},      // nothing to compare with
    };
    for (const Case &c : cases)
        EXPECT_EQ(videoenc::Shortfall(c.extracted, c.expected).empty(), c.whole) << c.extracted << " of " << c.expected;
    // Both lengths are printed with one decimal, so 3.73 becomes 3.7.
    EXPECT_EQ(videoenc::Shortfall(3.73, 10.0), "only 3.7 s of 10.0 s of sound could be read: the source is damaged");
}

// A part copied as it is begins at the packet that overlaps its start, or
// a lead-in earlier (AAC, Opus), and knows where the track's data ends.
TEST(PacketCut, TheFirstPacketOverlapsTheStart)
{
    std::string csv;
    // Packet k starts at -0.007 + 0.02k seconds and lasts 0.02.
    for (int k = 0; k < 500; ++k) // Opus in Matroska: 20-ms packets from -7 ms
        csv += std::to_string(-0.007 + 0.02 * k) + ",0.020000\n";
    // The row without a time is dropped, leaving 500 packets, not 501.
    csv += "N/A,0.020000\n"; // no time: left out
    const std::vector<videoenc::Packet> packets = videoenc::ReadPackets(csv);
    ASSERT_EQ(packets.size(), 500u);
    // Starting at 3.0 with no lead-in, packet 150 spans 2.993 to 3.013 and is taken. The last
    // packet, 499, ends at 9.973 + 0.02 = 9.993, which is DataEnd.
    videoenc::CopyCut cut = videoenc::PlanCopyCut(packets, 3.0, 7.0, 0);
    EXPECT_FALSE(cut.Empty);
    EXPECT_NEAR(cut.FromSeconds, 2.993, 1e-9) << "the packet 2.993-3.013 holds the start";
    EXPECT_EQ(cut.LeadIn, 0);
    EXPECT_NEAR(cut.DataEnd, 9.993, 1e-9);
    // A lead-in of 0.2 starts ten packets earlier, at 2.793; LeadIn is the distance from there to
    // 3.0, 0.207.
    cut = videoenc::PlanCopyCut(packets, 3.0, 7.0, 0.2);
    EXPECT_NEAR(cut.FromSeconds, 2.793, 1e-9);
    EXPECT_NEAR(cut.LeadIn, 0.207, 1e-9);
    // From 0 there is nothing earlier: the first packet, at -0.007, is taken and LeadIn stays 0.
    cut = videoenc::PlanCopyCut(packets, 0, 3.0, 0.2);
    EXPECT_NEAR(cut.FromSeconds, -0.007, 1e-9) << "the track's first packet, nothing before it";
    EXPECT_EQ(cut.LeadIn, 0);
    // 12.0 lies past the data end of 9.993, so the cut is empty.
    EXPECT_TRUE(videoenc::PlanCopyCut(packets, 12.0, 15.0, 0).Empty) << "past the data";
    EXPECT_TRUE(videoenc::PlanCopyCut({}, 0, 1, 0).Empty);
    // The lead-in follows only the output's extension: 0.2 for OPUS, 0.1 for M4A, none for AC3.
    EXPECT_EQ(videoenc::LeadInFor("/o/a - 02.OPUS"), 0.2);
    EXPECT_EQ(videoenc::LeadInFor("/o/a - 02.M4A"), 0.1);
    EXPECT_EQ(videoenc::LeadInFor("/o/a - 02.AC3"), 0);
}

// The pre-skip and the last granule position of an Ogg Opus file decide
// where its sound starts and ends; FFmpeg reads them back.
TEST(PacketCut, AnOggOpusFileIsMarkedWhereItsSoundStartsAndEnds)
{
    ScratchDir dir;
    const std::string opus = dir.file("a.opus");
    // A three-second libopus sine made with the ffmpeg on PATH; ffprobe is needed too.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i sine=duration=3 -c:a libopus '" + opus + "'").c_str()),
              0);
    const std::string report = outputOf("ffprobe -v error -show_streams -show_data '" + opus + "'");
    EXPECT_EQ(videoenc::OpusPreSkip(report), 312);
    // A report with no header data also gives 312.
    EXPECT_EQ(videoenc::OpusPreSkip("no data"), 312);
    // Start half a second in, end within the last page (as a cut does, in
    // the last packet it takes): FFmpeg's muxer numbers 144000 samples up to
    // 144312, so ending at 144200 leaves 144200 - 24312 samples.
    ASSERT_TRUE(videoenc::PatchOggOpus(opus, 312 + 24000, 144200));
    // The pre-skip read back is the patched 24312.
    EXPECT_EQ(videoenc::OpusPreSkip(outputOf("ffprobe -v error -show_streams -show_data '" + opus + "'")), 312 + 24000);
    const std::string decoded = outputOf("ffmpeg -nostdin -v error -i '" + opus + "' -f s16le - | wc -c");
    // s16le has two bytes a sample and the sine is mono, so bytes / 2 is samples: 144200 - 24312 =
    // 119888.
    EXPECT_EQ(std::stol(decoded) / 2, 144200 - 24312);
    // With -v error, decoding prints nothing only if every page passes its check.
    EXPECT_EQ(outputOf("ffmpeg -nostdin -v error -i '" + opus + "' -f null - 2>&1"), "") << "its checksums hold";
    WriteFile(dir.file("not.opus"), "OggS and nothing");
    // A file that starts with OggS but holds no whole page is refused with false.
    EXPECT_FALSE(videoenc::PatchOggOpus(dir.file("not.opus"), 0, std::nullopt));
}

TEST(WrittenLoudness, TheSummaryOfARealRunIsRead)
{
    // A summary saved from a real FFmpeg run; Known must be set and both values read.
    const videoenc::WrittenLoudness m = videoenc::ReadLoudnessSummary(
        ReadFile(std::string(QUILLON_SOURCE_DIR) + "/tests/data/ffmpeg-5.1-measure-loudness.txt"));
    ASSERT_TRUE(m.Known);
    EXPECT_DOUBLE_EQ(m.Integrated, -47.8);
    EXPECT_DOUBLE_EQ(m.TruePeak, -43.7);
    // Value lines without the summary around them leave Known false.
    EXPECT_FALSE(videoenc::ReadLoudnessSummary("    I: -16.0 LUFS\n    Peak: -1.0 dBFS\n").Known) << "no summary";
}

// The launcher's own helpers (ffprobe, "ffmpeg -encoders") are given a time
// of their own: one that hangs is stopped long before the program's stall
// limit, and its answer is none.
TEST(ChildOutput, AHelperThatHangsIsStoppedInTime)
{
    QElapsedTimer clock;
    clock.start();
    // A child that prints and then hangs: its partial line is dropped and the empty answer comes
    // back.
    EXPECT_EQ(videoenc::ChildOutput({"sh", "-c", "echo partial; sleep 30"}, 300), "");
    // Well under 5 s, far short of the 30 s sleep.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(videoenc::ChildOutput({"sh", "-c", "echo answer"}, 5000), "answer\n");
    // With true, what was written to stderr comes back even though the exit status is 3.
    EXPECT_EQ(videoenc::ChildOutput({"sh", "-c", "echo said >&2; exit 3"}, 5000, true), "said\n")
        << "an error report is read whatever the exit";
}
