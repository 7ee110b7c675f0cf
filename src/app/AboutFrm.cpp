/*
 * Lays out the About dialog and lets its text scroll only while the box is visible. The base class
 * runs build() at the first showing, and the control pointers are null until then. showEvent
 * dispatches FormShow, which starts the scrolling, and hideEvent stops it. OK ends the dialog
 * through accept(), whose hiding leads back into hideEvent.
 */
#include "app/AboutFrm.h"

#include <QKeyEvent>
#include <QStandardPaths>
#include <algorithm>

#include "app/startup.h"

#include "platform/bevel.h"
#include "platform/controls.h"
#include "platform/dispatch.h"
#include "platform/fontfile.h"
#include "platform/hotlink.h"
#include "platform/placement.h"
#include "platform/rotlabel.h"
#include "platform/scrolltext.h"

// ---- TAboutBox ----

const QStringList& TAboutBox::descriptionLines() {
    // Made on the first call and then shared, so the returned reference stays valid for the rest
    // of the run. The empty entry separates the two paragraphs.
    static const QStringList lines = {
        QStringLiteral("Данная программа осуществляет расчёт массы "),
        QStringLiteral("металлоизделий по заданной длине или "),
        QStringLiteral("расчёт длины по массе. "),
        QString(),
        QStringLiteral("Для расчёта искомых величин "),
        QStringLiteral("используются следующие ГОСТы:"),
        QStringLiteral("ГОСТ 5781-82, ГОСТ 8239-89, "),
        QStringLiteral("ГОСТ 26020-83, ГОСТ 19425-74,"),
        QStringLiteral("ГОСТ 8568-77, ГОСТ 103-76, "),
        QStringLiteral("ГОСТ 2591-88, ГОСТ 2590-88, "),
        QStringLiteral("ГОСТ 8240-89, ГОСТ 19425-74, "),
        QStringLiteral("ГОСТ 5267.1-90, ГОСТ 3262-75, "),
        QStringLiteral("ГОСТ 8696-74, ГОСТ 10704-91, "),
        QStringLiteral("ГОСТ 8509-86, ГОСТ 19771-93, "),
        QStringLiteral("ГОСТ 8732-78, ГОСТ 7524, "),
        QStringLiteral("ГОСТ 2879-88, ГОСТ 4121-76,"),
        QStringLiteral("ГОСТ 24182-80, ГОСТ 2590-88 "),
        QStringLiteral("ТУ 14-3-1247-83. "),
        QStringLiteral("ГОСТ 6009-74 "),
        QStringLiteral("Программа дополнена"),
        QStringLiteral("ГОСТ 8734-75"),
    };
    return lines;
}

TAboutBox::TAboutBox(QWidget* parent)
    : TFormDialog(parent, QStringLiteral("AboutBox"), QStringLiteral("О программе"), QSize(322, 343),
                  platform::CentredAt::EveryOpening) {}

namespace {

// MS Sans Serif 8 pt: Wine's bitmap face at its 13 px strike, loaded when the
// box is first built; the program's font where it is missing or damaged.
QFont BoxFont() {
    QFont font;
    font.setPixelSize(13);
    // The family is looked up once and kept, even when it comes back empty, so a missing file is
    // not searched for again. The pixel size has to be set before this line, as the font passed
    // along carries it.
    static const QString family = platform::RegisterFontFile(
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("wine/fonts/ms_sans_serif.ttf")),
        platform::FontForm::AsFiled, QStringLiteral("Данная программа ГОСТ"), font);
    // The fallback comes with its own size, 11 px, rather than the 13 px set above.
    if (family.isEmpty()) return app::ProgramFont();
    font.setFamily(family);
    return font;
}

}  // namespace

void TAboutBox::build() {
    setFont(BoxFont());
    Panel1 = new platform::TBevelPanel(this);
    platform::Place(Panel1, QStringLiteral("Panel1"), QRect(8, 8, 305, 289));

    abcRotLabel1 = new platform::TabcRotLabel(QStringLiteral("Ферровес"), Panel1);
    platform::Place(abcRotLabel1, QStringLiteral("abcRotLabel1"), QRect(7, 8, 288, 27));
    // The heading gets the program's font at 19 px bold; a child widget would otherwise inherit
    // the font set on the box.
    QFont heading = app::ProgramFont();
    heading.setPixelSize(19);
    heading.setBold(true);
    abcRotLabel1->setFont(heading);

    BUScrollText1 = new platform::TBUScrollText(Panel1);
    platform::Place(BUScrollText1, QStringLiteral("BUScrollText1"), QRect(16, 56, 273, 129));
    BUScrollText1->setLines(descriptionLines());

    Version = new platform::TLabel(QStringLiteral("Version"),
                                   QStringLiteral("Версия 1.2 Обновленная версия с дополнением."), Panel1);
    Version->move(32, 208);

    BUHotLink1 = new platform::TBUHotLink(QStringLiteral("Интернет-страница программы"), Panel1);
    platform::Place(BUHotLink1, QStringLiteral("BUHotLink1"), QRect(64, 256, 160, 13));
    BUHotLink1->setToolTip(QStringLiteral("Интернет-страница программы"));
    BUHotLink1->setUrl(QUrl(QString::fromLatin1(kProgramPageUrl)));
    // The text must not be cut, whatever the font's line height.
    const QSize need = BUHotLink1->sizeHint();
    // Only grows the link from its 160 by 13 px: a hint of 172 by 15 is taken as it is, one of 150
    // by 12 leaves 160 by 13. The top left corner stays at (64, 256).
    BUHotLink1->resize(std::max(160, need.width()), std::max(13, need.height()));

    OKButton = new platform::TButton(QStringLiteral("OKButton"), QStringLiteral("OK"), this, QRect(119, 308, 75, 25));
    OKButton->setDefault(true);
    OKButton->onClick = [this] { OKButtonClick(); };
}

void TAboutBox::showEvent(QShowEvent* event) {
    TFormDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored; only a showing asked for by the program starts the text.
    if (event->spontaneous()) return;
    platform::Dispatch([this] { FormShow(); });
}

// The pointer check covers a hide event that arrives before build() has made the text.
void TAboutBox::hideEvent(QHideEvent* event) {
    // Nobody sees it scroll while the box is hidden.
    if (!event->spontaneous() && BUScrollText1) BUScrollText1->setActive(false);
    TFormDialog::hideEvent(event);
}

void TAboutBox::FormShow() { BUScrollText1->setActive(true); }

void TAboutBox::OKButtonClick() { accept(); }
