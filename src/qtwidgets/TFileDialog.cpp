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
    // The pattern as given comes first: a save dialog puts its extension in
    // place of a typed name's when the user picks another type.
    for (const FileType& type : fileTypes) {
        QString patterns = type.pattern;
        const QString anyCase = caseInsensitivePattern(type.pattern);
        if (anyCase != type.pattern)
            patterns += QLatin1Char(' ') + anyCase;
        filters << type.name + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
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
    // The signal carries the entry as the list shows it: its name alone,
    // since the patterns are hidden.
    QObject::connect(&dialog, &QFileDialog::filterSelected, [&](const QString& shown) {
        for (int i = 0; i < fileTypes.size(); ++i)
            if (shown == fileTypes[i].name || shown == filters[i])
                choose(i);
    });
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
