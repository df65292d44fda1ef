/*
 * Turns packed list items, theme files and data-less registered classes into themes for two
 * holders: the engine, which hands each new theme to the manager as the process-wide current one,
 * and the link, which owns a private theme and tells the manager when it changes. A setter that
 * succeeds clears the other two theme sources. While Loading is set, SetThemeIndex only stores the
 * index, and Loaded makes the real selection. The engine's event handler keeps these properties in
 * step with theme-change messages and then calls OnThemeChanged.
 */
#include "theme/te_engine.h"

#include "platform/text_case.h"

#include <algorithm>
#include <cctype>

namespace quillon {

namespace {

// The registered class that needs no data and answers to name.
const TteThemeClass *builtinClassNamed(const std::string &name)
{
    TteThemeManager &manager = TteThemeManager::Instance();
    // Linear scan in registration order; the first data-less class whose type name matches,
    // ignoring case, wins.
    for (int i = 0; i < manager.ThemeClassCount(); ++i) {
        const TteThemeClass *c = manager.ThemeClassAt(i);
        if (c->Config.Builtin && SameTextIgnoringCase(c->TypeName, name))
            return c;
    }
    return nullptr;
}

// The ThemeBuilding rule shared by the engine and the link: the property takes
// the name, "No theme" selects nothing, and a name no data-less class answers
// to turns back into "No theme".
const TteThemeClass *takeBuildingName(std::string &property, const std::string &value)
{
    // Example: an unknown name "Foo" ends as "No theme" with null returned; "No theme" itself also
    // returns null, and in both cases the callers leave the theme they have as it is.
    property = value;
    if (value == NoThemeName)
        return nullptr;
    const TteThemeClass *c = builtinClassNamed(value);
    if (!c)
        property = NoThemeName;
    return c;
}

} // namespace

std::unique_ptr<TteTheme> CreateThemeFromItem(TTeThemeStream &item)
{
    if (item.PackedData.empty())
        return nullptr;
    TteThemeManager &manager = TteThemeManager::Instance();
    // Parses again only when nothing is cached or the packed data has changed since the cache was
    // made; ParsedFrom keeps a copy of the data for that test.
    if (!item.Parsed || item.ParsedFrom != item.PackedData) {
        // Dropped first, so a failed parse leaves no stale theme behind and the next call tries
        // again.
        item.Parsed.reset();
        std::shared_ptr<TteTheme> parsed = manager.LoadThemeFromStream(item.PackedData);
        if (!parsed)
            return nullptr;
        item.Parsed = std::move(parsed);
        item.ParsedFrom = item.PackedData;
    }
    return manager.CopyTheme(*item.Parsed);
}

// ---- Engine

TTeThemeEngine::TTeThemeEngine() { TteThemeManager::Instance().AddThemeClient(this); }

TTeThemeEngine::~TTeThemeEngine()
{
    // Disconnects before unregistering, so a list destroyed later cannot call ListGone on an
    // engine being torn down.
    QObject::disconnect(ListWatch);
    TteThemeManager::Instance().RemoveThemeClient(this);
}

void TTeThemeEngine::ApplyShifts()
{
    TteThemeManager &m = TteThemeManager::Instance();
    // Only non-zero shifts are pushed to the manager after a new current theme is set.
    if (DeltaHue_ != 0)
        m.SetThemeDeltaHue(DeltaHue_);
    if (DeltaBrightness_ != 0)
        m.SetThemeDeltaBrightness(DeltaBrightness_);
}

void TTeThemeEngine::SetThemeIndex(int value)
{
    ThemeIndex_ = value;
    if (Loading)
        return; // Loaded selects it, once
    if (ThemeList_ && !ThemeList_->Themes.empty() && value >= 0) {
        // Clamped to the last item: 5 with three themes selects item 2. If the item yields no
        // theme, the clamped index stays and the current theme is unchanged.
        ThemeIndex_ = std::min(value, static_cast<int>(ThemeList_->Themes.size()) - 1);
        std::unique_ptr<TteTheme> theme = CreateThemeFromItem(ThemeList_->Themes[size_t(ThemeIndex_)]);
        if (!theme)
            return;
        TteThemeManager::Instance().SetCurrentTheme(std::move(theme));
        ApplyShifts();
        ThemeFile_.clear();
        ThemeBuilding_ = NoThemeName;
        return;
    }
    // No list, an empty list or a negative index clears the current theme, unless a theme file is
    // what is selected.
    if (ThemeFile_.empty())
        TteThemeManager::Instance().ClearCurrentTheme();
}

void TTeThemeEngine::SetThemeFile(const std::string &value)
{
    UseFileTheme(value, TteThemeManager::Instance().LoadThemeFromFile(value));
}

void TTeThemeEngine::UseFileTheme(const std::string &file, std::unique_ptr<TteTheme> theme)
{
    // The file name is kept even when loading failed; the current theme is then cleared only if no
    // list item is selected either.
    ThemeFile_ = file;
    if (theme) {
        TteThemeManager::Instance().SetCurrentTheme(std::move(theme));
        ApplyShifts();
        ThemeIndex_ = -1;
        ThemeBuilding_ = NoThemeName;
    } else if (ThemeIndex_ == -1) {
        TteThemeManager::Instance().ClearCurrentTheme();
    }
}

void TTeThemeEngine::SetThemeBuilding(const std::string &value)
{
    const TteThemeClass *c = takeBuildingName(ThemeBuilding_, value);
    if (!c)
        return;
    TteThemeManager::Instance().SetCurrentTheme(c->Create());
    ApplyShifts();
    ThemeFile_.clear();
    ThemeIndex_ = -1;
    // Stores the class's own spelling, so a name given in other letter case reads back as
    // registered.
    ThemeBuilding_ = c->TypeName;
}

void TTeThemeEngine::SetThemeList(TTeThemeList *list)
{
    QObject::disconnect(ListWatch);
    ThemeList_ = list;
    // The old connection is removed before the list is replaced, so a list dropped earlier no
    // longer reaches this engine when it is destroyed.
    if (list)
        ListWatch = QObject::connect(list, &QObject::destroyed, this, [this] { ListGone(); });
    else
        SetThemeIndex(-1);
}

void TTeThemeEngine::ListGone()
{
    // Clears unconditionally, since SetThemeIndex(-1) alone would keep the theme while a file is
    // selected.
    TteThemeManager::Instance().ClearCurrentTheme();
    ThemeList_ = nullptr;
    SetThemeIndex(-1);
}

void TTeThemeEngine::SetDeltaHue(int value)
{
    if (value == DeltaHue_)
        return;
    DeltaHue_ = value;
    // With both shifts non-zero, one SetThemeDeltas call passes them together; otherwise only the
    // hue is passed.
    if (DeltaBrightness_ != 0)
        TteThemeManager::Instance().SetThemeDeltas(value, DeltaBrightness_);
    else
        TteThemeManager::Instance().SetThemeDeltaHue(value);
}

void TTeThemeEngine::SetDeltaBrightness(int value)
{
    if (value == DeltaBrightness_)
        return;
    DeltaBrightness_ = value;
    if (DeltaHue_ != 0)
        TteThemeManager::Instance().SetThemeDeltas(DeltaHue_, value);
    else
        TteThemeManager::Instance().SetThemeDeltaBrightness(value);
}

void TTeThemeEngine::Loaded()
{
    Loading = false;
    // Replays the index stored while loading; a negative index or no list selects nothing here.
    if (ThemeList_ && ThemeIndex_ >= 0)
        SetThemeIndex(ThemeIndex_);
}

bool TTeThemeEngine::event(QEvent *e)
{
    // Other events go to QObject; other manager messages are consumed without effect.
    if (e->type() != TteMessageEvent::EventType())
        return QObject::event(e);
    const auto *message = static_cast<TteMessageEvent *>(e);
    if (message->Message != WM_TETHEMECHANGE)
        return true;
    const intptr_t code = message->WParam;
    // Codes 0 and 3 read the new current theme back into the properties, and code 4 clears them;
    // while loading, the properties stay as the form set them.
    if (!Loading && (code == 0 || code == 3)) {
        if (TteTheme *theme = TteThemeManager::Instance().CurrentTheme()) {
            if (theme->GetThemeConfig().Builtin) {
                ThemeBuilding_ = theme->GetThemeTypeName();
                ThemeIndex_ = -1;
                ThemeFile_.clear();
            } else {
                ThemeBuilding_ = NoThemeName;
                // A theme with no file name, or one arriving while a file is selected, is looked
                // up in the list by matching ThemeStore to the theme's Name; the first match
                // becomes the index, and with no match ThemeIndex keeps its value.
                if (!ThemeFile_.empty() || theme->FileName.empty()) {
                    if (ThemeList_)
                        for (size_t i = 0; i < ThemeList_->Themes.size(); ++i)
                            if (ThemeList_->Themes[i].ThemeStore == theme->Name) {
                                ThemeFile_.clear();
                                ThemeIndex_ = static_cast<int>(i);
                                break;
                            }
                } else {
                    ThemeFile_ = theme->FileName;
                    ThemeIndex_ = -1;
                }
            }
        }
    } else if (!Loading && code == 4) {
        ThemeFile_.clear();
        ThemeBuilding_ = NoThemeName;
        ThemeIndex_ = -1;
    }
    // The callback runs for these codes even while loading.
    if ((code == 0 || code == 3 || code == 4) && OnThemeChanged)
        OnThemeChanged(*this);
    return true;
}

// ---- Link

TTeThemeLink::~TTeThemeLink() { QObject::disconnect(ListWatch); }

void TTeThemeLink::ShiftNewTheme(TteTheme &theme) const
{
    // Only the shifts that are set; a new theme starts unshifted.
    if (DeltaHue_ != 0)
        theme.SetDeltaHue(DeltaHue_);
    if (DeltaBrightness_ != 0)
        theme.SetDeltaBrightness(DeltaBrightness_);
}

void TTeThemeLink::Replace(std::unique_ptr<TteTheme> theme)
{
    // Move-assignment destroys the old theme before the manager is told, so GetTheme already
    // answers the new one, or nothing.
    OwnTheme = std::move(theme);
    TteThemeManager::Instance().NotifyThemeLink(this);
}

void TTeThemeLink::SetThemeIndex(int value)
{
    ThemeIndex_ = value;
    if (Loading)
        return; // Loaded selects it, once
    if (ThemeList_ && !ThemeList_->Themes.empty() && value >= 0) {
        ThemeIndex_ = std::min(value, static_cast<int>(ThemeList_->Themes.size()) - 1);
        std::unique_ptr<TteTheme> theme = CreateThemeFromItem(ThemeList_->Themes[size_t(ThemeIndex_)]);
        if (!theme)
            return;
        ShiftNewTheme(*theme);
        ThemeFile_.clear();
        ThemeBuilding_ = NoThemeName;
        Replace(std::move(theme));
        return;
    }
    // Unlike the engine, the link drops its own theme when no item can be selected, whatever the
    // other properties hold.
    if (OwnTheme)
        Replace(nullptr);
}

void TTeThemeLink::SetThemeFile(const std::string &value)
{
    UseFileTheme(value, TteThemeManager::Instance().LoadThemeFromFile(value));
}

void TTeThemeLink::UseFileTheme(const std::string &file, std::unique_ptr<TteTheme> theme)
{
    if (!theme)
        return; // the link keeps the theme it has
    ThemeFile_ = file;
    // Shifts go onto the theme before Replace, so the manager is told once, about the shifted
    // theme.
    ShiftNewTheme(*theme);
    ThemeIndex_ = -1;
    ThemeBuilding_ = NoThemeName;
    Replace(std::move(theme));
}

void TTeThemeLink::SetThemeBuilding(const std::string &value)
{
    const TteThemeClass *c = takeBuildingName(ThemeBuilding_, value);
    if (!c)
        return;
    std::unique_ptr<TteTheme> theme = c->Create();
    ShiftNewTheme(*theme);
    ThemeFile_.clear();
    ThemeIndex_ = -1;
    ThemeBuilding_ = c->TypeName;
    Replace(std::move(theme));
}

void TTeThemeLink::SetThemeList(TTeThemeList *list)
{
    QObject::disconnect(ListWatch);
    ThemeList_ = list;
    if (list)
        ListWatch = QObject::connect(list, &QObject::destroyed, this, [this] {
            ThemeList_ = nullptr;
            SetThemeIndex(-1);
        });
    else
        SetThemeIndex(-1);
}

void TTeThemeLink::SetDeltaHue(int value)
{
    // No equality check: the manager is told on every call, and the stored shift is applied to
    // themes made later.
    DeltaHue_ = value;
    if (OwnTheme)
        OwnTheme->SetDeltaHue(value);
    TteThemeManager::Instance().NotifyThemeLink(this);
}

void TTeThemeLink::SetDeltaBrightness(int value)
{
    DeltaBrightness_ = value;
    if (OwnTheme)
        OwnTheme->SetDeltaBrightness(value);
    TteThemeManager::Instance().NotifyThemeLink(this);
}

void TTeThemeLink::Loaded()
{
    Loading = false;
    if (ThemeList_ && ThemeIndex_ >= 0)
        SetThemeIndex(ThemeIndex_);
}

} // namespace quillon
