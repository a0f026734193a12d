// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#pragma once
// The roster list: a list view over the LineList it owns. The lines are held
// once, in the LineList; the model only answers the view's questions about
// the rows it paints, so a million lines cost no widget, and no memory, each. Selecting a line by
// program never runs the selection handler; the user's own selection (mouse or keyboard) does.

#include "LineList.h"
#include "LineListModel.h"

#include <QAbstractItemView>

namespace zub {

// A view that only ever deals with the rows it paints: rows are all one
// height and scroll a row at a time, so nothing about the view grows with
// the number of lines, neither the time to show a million of them nor its
// memory, and adding or removing a line costs no layout of the others.
class TListBox : public QAbstractItemView {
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

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;
    void reset() override;

signals:
    // The user selected a line (a click on a line, or a key that moved the
    // selection).
    void userSelected();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void paintEvent(QPaintEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void focusInEvent(QFocusEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int topRow() const;
    // Rows wholly inside the viewport, at least one.
    int rowsShown() const;
    // The row at a height of the viewport, counted past the last line too.
    int rowAt(int y) const;
    void linesMoved();

    LineList m_lines;
    LineListModel m_model;
};

} // namespace zub
