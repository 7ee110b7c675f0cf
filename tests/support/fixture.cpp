/*
 * Builds the program's windows before each test and destroys them after it, dropping any boxes
 * recorded while the windows came up.
 */
#include "support/fixture.h"

#include <QApplication>
#include <QTest>

#include "app/MainFrm.h"
#include "app/startup.h"
#include "calc/quantity.h"
#include "platform/locale.h"

namespace test {

void MainWindowTest::SetUp() {
    app::CreateWindows();
    form = Form5;
    form->separator->set(U',');
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    ui = std::make_unique<Driver>(form);
    ModalGuard::instance().take();
}

void MainWindowTest::TearDown() {
    EXPECT_FALSE(ModalGuard::instance().pending()) << "an expected modal box never showed";
    ModalGuard::instance().clearExpected();
    // The driver is built on the form, so it goes before the windows are destroyed.
    ui.reset();
    app::DestroyWindows();
    form = nullptr;
    QApplication::processEvents();
}

}  // namespace test
