// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster list's model: it holds no lines of its own and answers the
// view's questions from the LineList, whose changes it passes on to the view
// as the model's signals.

#include "LineList.h"

#include <QAbstractListModel>

namespace zub {

class LineListModel : public QAbstractListModel, private LineList::Observer {
    Q_OBJECT
public:
    explicit LineListModel(LineList& lines, QObject* parent = nullptr);
    ~LineListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void beginReset() override;
    void endReset() override;
    void beginInsert(int first, int last) override;
    void endInsert() override;
    void beginRemove(int first, int last) override;
    void endRemove() override;
    void lineChanged(int index) override;
    void linesChanged(int first, int last) override;

    LineList& m_lines;
};

} // namespace zub
