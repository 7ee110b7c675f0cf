#pragma once
// Answers the modal boxes a test expects and fails the test on any other.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <deque>
#include <functional>

namespace test {

// What a test saw of one modal box.
struct ModalSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // button texts, in the box's order
    QString className;
};

// How to close the next expected box.
struct ModalAnswer {
    enum Kind { Button, Escape, Enter, CloseBox };
    ModalAnswer() = default;
    ModalAnswer(Kind how, QString buttonText = {}, std::function<void(QWidget*)> look = {})
        : kind(how), button(std::move(buttonText)), inspect(std::move(look)) {}
    Kind kind = Button;
    QString button;  // text of the button to click, for Kind::Button ("OK", "&Yes"); empty = the default button
    std::function<void(QWidget*)> inspect;  // runs while the box is open, before it is answered
};

class ModalGuard : public QObject {
public:
    ModalGuard();
    ~ModalGuard() override;
    static ModalGuard& instance();

    void expect(ModalAnswer answer);
    bool pending() const { return !expected_.empty(); }
    void clearExpected() { expected_.clear(); }
    // The boxes seen since the last take, oldest first.
    std::vector<ModalSeen> take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(QWidget* box);
    std::deque<ModalAnswer> expected_;
    std::vector<ModalSeen> seen_;
};

// Fails unless the box is the pages' shared warning box.
void ExpectWarningBox(const ModalSeen& box);

}  // namespace test
