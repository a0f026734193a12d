// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "LineListModel.h"

#include "Cp1252Text.h"

namespace zub {

// Presents a LineList to Qt's views, observing it from construction to destruction, so the list
// must outlive the model. The list must change its lines between a begin call and its matching end
// call, because views update their own state on both.
LineListModel::LineListModel(LineList& lines, QObject* parent)
    : QAbstractListModel(parent), m_lines(lines) {
    m_lines.setObserver(this);
}

LineListModel::~LineListModel() {
    m_lines.setObserver(nullptr);
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a line, and lines in a flat list have no children.
    return parent.isValid() ? 0 : m_lines.count();
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.count())
        return {};
    if (role == Qt::DisplayRole)
        return fromCp1252(m_lines.get(index.row()));
    return {};
}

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
    // createIndex takes the row as given, without a range check, so the caller must pass an
    // existing line.
    const QModelIndex i = createIndex(index, 0);
    emit dataChanged(i, i, {Qt::DisplayRole});
}
void LineListModel::linesChanged(int first, int last) {
    emit dataChanged(createIndex(first, 0), createIndex(last, 0), {Qt::DisplayRole});
}

} // namespace zub
