// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditorApplication.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <new>

namespace tivane {
namespace {

// An object whose handling of one event runs out of memory.
class Hungry : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::bad_alloc();
    return QObject::event(e);
  }
};

TEST(EditorApplication, AFailedAllocationIsShownInsteadOfEndingTheProgram) {
  auto* app = static_cast<EditorApplication*>(QCoreApplication::instance());
  int shown = 0;
  app->SetOutOfMemoryHandler([&shown] { ++shown; });
  Hungry hungry;
  QEvent event(QEvent::User);
  EXPECT_FALSE(QCoreApplication::sendEvent(&hungry, &event));
  EXPECT_EQ(shown, 1);
  QEvent other(static_cast<QEvent::Type>(QEvent::User + 1));
  QCoreApplication::sendEvent(&hungry, &other);
  EXPECT_EQ(shown, 1);
  app->SetOutOfMemoryHandler([] {});  // `shown` ends here; no later test runs out of memory
}

}  // namespace
}  // namespace tivane
