#pragma once
// The pipe tolerance dialog "Отклонения": limit deviations of seamless pipes by
// outer-diameter range. One instance for the whole run; closing only hides it,
// so every opening shows what the last one left.

#include "platform/formdialog.h"

namespace platform {
class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
}  // namespace platform

class TForm1 : public platform::TFormDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner);

    static constexpr int kClientWidth = 293;
    static constexpr int kClientHeight = 300;
    static constexpr int mrCancel = 2;  // the modal result of every way of closing

    // Built at the first showing; nullptr until then.
    platform::TLabel* Label2 = nullptr;
    platform::TComboBox* ComboBox1 = nullptr;
    platform::TGroupBox* GroupBox1 = nullptr;
    platform::TLabel* Label3 = nullptr;
    platform::TEdit* Edit1 = nullptr;
    platform::TLabel* Label4 = nullptr;
    platform::TEdit* Edit2 = nullptr;
    platform::TButton* Button1 = nullptr;

    // Shows the dialog modally and returns its modal result once it has closed;
    // the owner then gets the activation and its focus back.
    int ShowDialogModal();
    // Closes the dialog; while it is open modally its result becomes mrCancel.
    void CloseForm();

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ComboBox1Change();
    void Button1Click();

    bool activeAtClose_ = false;
};
