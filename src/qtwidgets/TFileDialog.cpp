// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TFileDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace zub {

QString caseInsensitivePattern(const QString& pattern) {
    QString out;
    for (QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

bool TFileDialog::execute(QWidget* parent) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(m_kind == Kind::Open ? QStringLiteral("OpenDialog")
                                              : QStringLiteral("SaveDialog"));
    // Qt's own dialog, so that it looks and behaves the same on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    if (m_kind == Kind::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // A typed name of a missing file is accepted; opening it then fails.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    QStringList filters;
    for (const FileType& type : fileTypes)
        filters << type.name + QStringLiteral(" (") + caseInsensitivePattern(type.pattern) +
                       QLatin1Char(')');
    dialog.setNameFilters(filters);
    // A typed name without an extension takes the chosen type's.
    const auto choose = [&](int index) {
        if (index < 0 || index >= fileTypes.size())
            return;
        fileType = index;
        dialog.setDefaultSuffix(fileTypes[index].defaultExt);
    };
    const int chosenBefore = fileType;
    choose(fileType);
    if (fileType < filters.size())
        dialog.selectNameFilter(filters[fileType]);
    QObject::connect(&dialog, &QFileDialog::filterSelected,
                     [&](const QString& filter) { choose(filters.indexOf(filter)); });
    if (!initialDir.isEmpty())
        dialog.setDirectory(initialDir);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    // A cancelled dialog keeps its earlier choice.
    if (dialog.exec() != QDialog::Accepted) {
        fileType = chosenBefore;
        return false;
    }
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) {
        fileType = chosenBefore;
        return false;
    }
    fileName = QFileInfo(chosen.first()).absoluteFilePath();
    return true;
}

} // namespace zub
