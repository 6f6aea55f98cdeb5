// SPDX-License-Identifier: GPL-3.0-or-later
// The names a screen reader speaks: menu entries without their mnemonic, and the controls that
// show no text of their own named after the label beside them.
#pragma once

class QApplication;
class QString;
class QWidget;

namespace tivane {

// The text without its mnemonic: "File(&F)" is "File", "Save &As..." is "Save As...".
QString WithoutMnemonic(const QString& text);

// Makes every menu entry speak its text without the mnemonic (the menus keep their captions).
// Once, after the application object exists.
void InstallMenuEntryNames();

// Names every control below `root` that takes the focus but has no accessible name: after the
// label whose buddy it is or that stands before it in its layout row, else its placeholder text
// or tool tip, else (a list in a dialog) the window's title.
void NameControlsAfterTheirLabels(QWidget* root);

// Both of the above for the whole application: menu entries at once, every window's controls
// when the window is shown.
void InstallAccessibleNames(QApplication& application);

}  // namespace tivane
