// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The open and save file dialogs: one object each, living as long as their
// window and keeping their state between uses (the last file name chosen is
// offered again). No question is asked before an existing file is replaced.

#include <QList>
#include <QString>

class QWidget;

namespace zub {

class TFileDialog {
public:
    enum class Kind { Open, Save };

    explicit TFileDialog(Kind kind) : m_kind(kind) {}

    // One entry of the list of file types: its name, the pattern it shows
    // (e.g. "*.dat") and the extension added to a typed name that has none.
    struct FileType {
        QString name;
        QString pattern;
        QString defaultExt;
    };

    QString title;
    QList<FileType> fileTypes;
    // The type chosen last, offered again; the first at the first use.
    int fileType = 0;
    QString fileName;
    QString initialDir;

    // Shows the dialog modally; on a confirmed choice fileName becomes the
    // chosen file's full name.
    bool execute(QWidget* parent);

private:
    Kind m_kind;
};

// A name pattern that also matches other letter cases ("*.dat" shows "x.DAT").
QString caseInsensitivePattern(const QString& pattern);

} // namespace zub
