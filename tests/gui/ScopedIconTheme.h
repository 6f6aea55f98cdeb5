// SPDX-License-Identifier: GPL-3.0-or-later
// An icon theme in a temporary folder that holds the named pictures; it is the current theme
// for the life of the object, and the theme before it comes back afterwards.
#pragma once

#include <QIcon>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace tivane::testing {

class ScopedIconTheme {
 public:
  explicit ScopedIconTheme(const std::vector<std::string>& names)
      : m_searchPaths(QIcon::themeSearchPaths()), m_theme(QIcon::themeName()) {
    const std::string pictures = m_folder.Path() + "/tivane-test/32x32/apps";
    std::filesystem::create_directories(pictures);
    m_folder.Write("tivane-test/index.theme",
                   "[Icon Theme]\nName=tivane-test\nDirectories=32x32/apps\n\n"
                   "[32x32/apps]\nSize=32\nType=Fixed\n");
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::magenta);
    for (const std::string& name : names) {
      picture.save(QString::fromStdString(pictures + "/" + name + ".png"));
    }
    QIcon::setThemeSearchPaths({QString::fromStdString(m_folder.Path())});
    QIcon::setThemeName(QStringLiteral("tivane-test"));
  }
  ~ScopedIconTheme() {
    QIcon::setThemeSearchPaths(m_searchPaths);
    QIcon::setThemeName(m_theme);
  }
  ScopedIconTheme(const ScopedIconTheme&) = delete;
  ScopedIconTheme& operator=(const ScopedIconTheme&) = delete;

 private:
  TempFolder m_folder;
  QStringList m_searchPaths;
  QString m_theme;
};

}  // namespace tivane::testing
