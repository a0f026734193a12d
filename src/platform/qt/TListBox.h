// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster list: a list view over the LineList it owns. The lines are held
// once, in the LineList; the model only answers the view's questions, so a
// million lines cost no widget each. Selecting a line by program never runs
// the selection handler; the user's own selection (mouse or keyboard) does.

#include "LineList.h"

#include <QAbstractListModel>
#include <QListView>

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

class TListBox : public QListView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 14;

    explicit TListBox(QWidget* parent = nullptr);

    LineList& items() { return m_lines; }
    const LineList& items() const { return m_lines; }

    // The selected line, -1 when none.
    int itemIndex() const;
    // Selects by program: no handler runs. An index outside the list leaves
    // no line selected.
    void setItemIndex(int index);

signals:
    // The user selected a line (a click on a line, or a key that moved the
    // selection).
    void userSelected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LineList m_lines;
    LineListModel m_model;
};

} // namespace zub
