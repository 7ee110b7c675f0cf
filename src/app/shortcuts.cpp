/*
 * Joins the fixed texts of two shortcuts with a target folder and the program's icon, and passes
 * them to platform::CreateShortcut. The two commands differ only in the folder and the Shortcut
 * record; Texts and ProgramIcon serve both.
 */
#include "app/shortcuts.h"

#include "platform/text.h"

namespace app {
namespace {

using platform::U;

struct Shortcut {
    const char* file;
    const char* name;
    const char* comment;
    const char* categories;
};

constexpr Shortcut kDesktopShortcut{"Ферросчёт.desktop", "Ферросчёт", "Ферросчёт Zidizav К.Л.", ""};
// Menus file an entry only under a main category.
constexpr Shortcut kStartMenuShortcut{"Ферровес.desktop", "Ферровес", "Ферровес", "Utility;Calculator;"};

constexpr const char* kIconName = "ferroves";
constexpr const char* kIconPictures[] = {":/src/app/pictures/icon.png", ":/src/app/pictures/icon@2x.png"};

platform::ShortcutTexts Texts(const Shortcut& shortcut) {
    return {U(shortcut.file), U(shortcut.name), U(shortcut.comment), U(shortcut.categories)};
}

}  // namespace

platform::Icon ProgramIcon() {
    platform::Icon icon{U(kIconName), {}};
    // The pictures are appended in the order of kIconPictures; another size needs only a further
    // entry there.
    for (const char* picture : kIconPictures) icon.pictures += U(picture);
    return icon;
}

void CreateDesktopShortcut(const platform::WriteCalls& calls) {
    platform::CreateShortcut(platform::DesktopFolder(), Texts(kDesktopShortcut), ProgramIcon(), calls);
}

void CreateStartMenuShortcut(const platform::WriteCalls& calls) {
    platform::CreateShortcut(platform::ApplicationsFolder(), Texts(kStartMenuShortcut), ProgramIcon(), calls);
}

}  // namespace app
