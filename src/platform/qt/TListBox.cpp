// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TListBox.h"

#include "Cp1252Text.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zub {

LineListModel::LineListModel(LineList& lines, QObject* parent)
    : QAbstractListModel(parent), m_lines(lines) {
    // The list calls back into this model from here on, until the destructor unhooks it. The list
    // must therefore outlive the model.
    m_lines.setObserver(this);
}

LineListModel::~LineListModel() {
    m_lines.setObserver(nullptr);
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a line, and lines have no children in a flat list.
    return parent.isValid() ? 0 : m_lines.count();
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.count())
        return {};
    // The text is converted from the stored bytes each time the view asks, so no converted copy is
    // kept here.
    if (role == Qt::DisplayRole)
        return fromCp1252(m_lines.get(index.row()));
    if (role == Qt::SizeHintRole)
        return QSize(-1, TListBox::kRowHeight);
    return {};
}

// The list calls each begin method before it touches its lines and the matching end method after,
// which is the order Qt's model calls require.
void LineListModel::beginReset() {
    beginResetModel();
}
void LineListModel::endReset() {
    endResetModel();
}
void LineListModel::beginInsert(int first, int last) {
    beginInsertRows({}, first, last);
}
void LineListModel::endInsert() {
    endInsertRows();
}
void LineListModel::beginRemove(int first, int last) {
    beginRemoveRows({}, first, last);
}
void LineListModel::endRemove() {
    endRemoveRows();
}
void LineListModel::lineChanged(int index) {
    const QModelIndex i = createIndex(index, 0);
    emit dataChanged(i, i, {Qt::DisplayRole});
}
void LineListModel::linesChanged(int first, int last) {
    // One signal covers the whole range, so a batch over 1000 lines costs one signal instead of
    // 1000.
    emit dataChanged(createIndex(first, 0), createIndex(last, 0), {Qt::DisplayRole});
}

// "Courier New", or a font of the same metrics, or any fixed-width font.
static QFont rosterFont() {
    for (const char* family : {"Courier New", "Liberation Mono"}) {
        QFont f(QString::fromLatin1(family));
        f.setPixelSize(11);
        // A substituted font reports another family name, so the next candidate is tried.
        if (QFontInfo(f).family().compare(QString::fromLatin1(family), Qt::CaseInsensitive) == 0)
            return f;
    }
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPixelSize(11);
    return f;
}

// The model keeps a reference to m_lines, which is declared before it in the class: the list is
// built first and destroyed last, so the model can still unhook itself.
TListBox::TListBox(QWidget* parent) : QListView(parent), m_model(m_lines, this) {
    setModel(&m_model);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setFont(rosterFont());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int TListBox::itemIndex() const {
    // Single selection leaves at most one index here, so the first is the answer.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TListBox::setItemIndex(int index) {
    if (index < 0 || index >= m_lines.count()) {
        // Clears the current index along with the selection.
        selectionModel()->clear();
        return;
    }
    const QModelIndex i = m_model.index(index);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void TListBox::mousePressEvent(QMouseEvent* event) {
    // A click below the last line leaves the selection as it is.
    if (!indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
    // A left click reports even when the line was already selected, unlike the move and key
    // handlers below, which report only a change.
    if (event->button() == Qt::LeftButton)
        emit userSelected();
}

void TListBox::mouseMoveEvent(QMouseEvent* event) {
    const int before = itemIndex();
    QListView::mouseMoveEvent(event);
    if (itemIndex() != before && itemIndex() >= 0)
        emit userSelected();
}

void TListBox::keyPressEvent(QKeyEvent* event) {
    const int before = itemIndex();
    QListView::keyPressEvent(event);
    // The Down key on the last line moves nothing and stays silent, and so does a key that leaves
    // no line selected.
    if (itemIndex() != before && itemIndex() >= 0)
        emit userSelected();
}

} // namespace zub
