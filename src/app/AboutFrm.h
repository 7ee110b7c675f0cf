#pragma once
// The About box: heading, scrolling description, version, a link to the
// program's web page and OK.

#include "platform/formdialog.h"

namespace platform {
class TabcRotLabel;
class TBevelPanel;
class TBUHotLink;
class TBUScrollText;
class TButton;
class TLabel;
}  // namespace platform

// The program's web page, opened by the About box's link.
inline constexpr const char* kProgramPageUrl = "https://ferroves.example.org/";

class TAboutBox : public platform::TFormDialog {
    Q_OBJECT
public:
    static const QStringList& descriptionLines();

    explicit TAboutBox(QWidget* parent);

    // Built at the first showing (or by ensureBuilt); nullptr until then.
    platform::TBevelPanel* Panel1 = nullptr;
    platform::TabcRotLabel* abcRotLabel1 = nullptr;
    platform::TBUScrollText* BUScrollText1 = nullptr;
    platform::TLabel* Version = nullptr;
    platform::TBUHotLink* BUHotLink1 = nullptr;
    platform::TButton* OKButton = nullptr;

protected:
    void build() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormShow();
    void OKButtonClick();
};
