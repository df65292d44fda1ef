// Arbitrary bytes as a settings file: every read is safe, and a value written
// is the value read back, whatever else the file holds. The file's text is
// read and written in memory: no file is made per input.
#include "platform/private_profile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (const char *key : {"strOutputDir", "nNaming", "", "=", "[Common]"}) {
        if (const auto value = quillon::ReadProfileString(text, "Common", key))
            quillon::ParseProfileInteger(*value);
    }
    const std::string written =
        quillon::WithProfileStrings(text, "Common", {{"cbFileFormat", "MP3 value"}, {"nNaming", "-42"}});
    if (quillon::ReadProfileString(written, "common", "CBFILEFORMAT") != "MP3 value")
        __builtin_trap();
    const auto naming = quillon::ReadProfileString(written, "Common", "nNaming");
    if (!naming || quillon::ParseProfileInteger(*naming) != -42)
        __builtin_trap();
    return 0;
}
