// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TListBox.h"

#include "TListBoxAccessible.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace zub {

// "Courier New", or a font of the same metrics, or any fixed-width font.
static QFont rosterFont() {
    for (const char* family : {"Courier New", "Liberation Mono"}) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(11);
        if (QFontInfo(f).family().compare(QString::fromLatin1(family), Qt::CaseInsensitive) == 0)
            return f;
    }
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(11);
    return f;
}

TListBox::TListBox(QWidget* parent) : QAbstractItemView(parent), m_model(m_lines, this) {
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(rosterFont());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view follows inserted rows and a reset through its virtuals
    // (rowsInserted, reset); for removed rows it has only one called before
    // they go, while the count is still the old one, so the scroll range and
    // the painting follow a removal through the model's signal.
    connect(&m_model, &QAbstractItemModel::rowsRemoved, this, &TListBox::linesMoved);
    makeListBoxAccessible(this);
}

int TListBox::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::setItemIndex(int index) {
    if (index < 0 || index >= m_lines.count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex i = m_model.index(index);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

int TListBox::topRow() const {
    return verticalScrollBar()->value();
}

// Taken from the list's own size, which is right as soon as it is set: the
// viewport follows only when the list is first shown, and a line selected
// before that (the start-up's line 1) must not scroll by its stale height.
int TListBox::rowsShown() const {
    return std::max(1, contentsRect().height() / kRowHeight);
}

int TListBox::rowAt(int y) const {
    return topRow() + (y < 0 ? -1 - (-1 - y) / kRowHeight : y / kRowHeight);
}

// Rows are as wide as the viewport: a line longer than that is cut, with no
// horizontal scrolling, as the list has always shown it.
QRect TListBox::visualRect(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= m_lines.count())
        return {};
    return {0, (index.row() - topRow()) * kRowHeight, viewport()->width(), kRowHeight};
}

void TListBox::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    const int row = index.row();
    const int shown = rowsShown();
    int top = topRow();
    switch (hint) {
    case PositionAtTop:
        top = row;
        break;
    case PositionAtBottom:
        top = row - shown + 1;
        break;
    case PositionAtCenter:
        top = row - shown / 2;
        break;
    case EnsureVisible:
        if (row < top)
            top = row;
        else if (row >= top + shown)
            top = row - shown + 1;
        break;
    }
    verticalScrollBar()->setValue(top);
}

QModelIndex TListBox::indexAt(const QPoint& point) const {
    const int row = rowAt(point.y());
    if (point.y() < 0 || row >= m_lines.count())
        return {};
    return m_model.index(row);
}

QModelIndex TListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
    const int count = m_lines.count();
    if (count == 0)
        return {};
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return m_model.index(0);
    int row = current.row();
    switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
        --row;
        break;
    case MoveDown:
    case MoveNext:
        ++row;
        break;
    case MovePageUp:
        row -= rowsShown();
        break;
    case MovePageDown:
        row += rowsShown();
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    return m_model.index(std::clamp(row, 0, count - 1));
}

int TListBox::horizontalOffset() const {
    return 0;
}

int TListBox::verticalOffset() const {
    return topRow() * kRowHeight;
}

bool TListBox::isIndexHidden(const QModelIndex&) const {
    return false;
}

void TListBox::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    const QRect r = rect.normalized();
    const int first = std::max(0, rowAt(r.top()));
    const int last = std::min(m_lines.count() - 1, rowAt(r.bottom()));
    QItemSelection selection;
    if (first <= last)
        selection.select(m_model.index(first), m_model.index(last));
    selectionModel()->select(selection, command);
}

QRegion TListBox::visualRegionForSelection(const QItemSelection& selection) const {
    QRegion region;
    const int top = topRow();
    const int bottom = top + rowsShown();
    for (const QItemSelectionRange& range : selection) {
        const int first = std::max(range.top(), top);
        const int last = std::min(range.bottom(), bottom);
        if (first <= last)
            region += QRect(0, (first - top) * kRowHeight, viewport()->width(),
                            (last - first + 1) * kRowHeight);
    }
    return region;
}

// Scrolling goes a row at a time: the range is the rows that do not fit.
void TListBox::updateGeometries() {
    const int shown = rowsShown();
    verticalScrollBar()->setRange(0, std::max(0, m_lines.count() - shown));
    verticalScrollBar()->setPageStep(shown);
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setRange(0, 0);
    QAbstractItemView::updateGeometries();
}

void TListBox::scrollContentsBy(int, int) {
    viewport()->update();
}

void TListBox::linesMoved() {
    updateGeometries();
    viewport()->update();
}

void TListBox::focusInEvent(QFocusEvent* event) {
    QAbstractItemView::focusInEvent(event);
    listBoxFocusIn(this, itemIndex());
}

void TListBox::reset() {
    QAbstractItemView::reset();
    linesMoved();
}

void TListBox::rowsInserted(const QModelIndex& parent, int first, int last) {
    QAbstractItemView::rowsInserted(parent, first, last);
    linesMoved();
}

// Only the rows shown are repainted: the base class would ask for the
// rectangle of every row of the range, a million of them after Reorder Slots.
void TListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                           const QList<int>& roles) {
    const int first = std::max(topLeft.row(), topRow());
    const int last = std::min(bottomRight.row(), topRow() + rowsShown());
    if (first <= last)
        QAbstractItemView::dataChanged(m_model.index(first), m_model.index(last), roles);
}

// Only the rows in the damaged part of the viewport are asked for and drawn,
// each by the item delegate, as a list view draws its items.
void TListBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    // The selected line is highlighted across the whole row.
    base.showDecorationSelected = true;
    const QModelIndex current = currentIndex();
    const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
    const int first = std::max(0, rowAt(event->rect().top()));
    const int last = std::min(m_lines.count() - 1, rowAt(event->rect().bottom()));
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_model.index(row);
        QStyleOptionViewItem option = base;
        option.rect = visualRect(index);
        if (selectionModel()->isSelected(index))
            option.state |= QStyle::State_Selected;
        if (focus && index == current)
            option.state |= QStyle::State_HasFocus;
        itemDelegateForIndex(index)->paint(&painter, option, index);
    }
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // A click below the last line leaves the selection as it is.
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QAbstractItemView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit userSelected();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = itemIndex();
    QAbstractItemView::mouseMoveEvent(event);
    if (itemIndex() != before && itemIndex() >= 0)
        emit userSelected();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
    QAbstractItemView::keyPressEvent(event);
    if (itemIndex() != before && itemIndex() >= 0)
        emit userSelected();
}

} // namespace zub
