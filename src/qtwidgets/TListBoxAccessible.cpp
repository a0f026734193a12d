// SPDX-FileCopyrightText: 2026 The ZUB Player Editor developers
// SPDX-License-Identifier: MIT
#include "TListBoxAccessible.h"

#include "TListBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QItemSelectionModel>
#include <QPointer>

#include <map>

namespace zub {
namespace {

// One line of the list, by its place.
class ListItem : public QAccessibleInterface {
public:
    ListItem(TListBox* list, int row) : m_list(list), m_row(row) {}

    bool isValid() const override { return m_list && m_row < m_list->items().count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_list.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return m_list->model()->index(m_row, 0).data(Qt::DisplayRole).toString();
    }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = m_list->visualRect(m_list->model()->index(m_row, 0));
        return QRect(m_list->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        const bool current = m_list->itemIndex() == m_row;
        s.selected = current;
        s.focused = current && m_list->hasFocus();
        const QRect r = m_list->visualRect(m_list->model()->index(m_row, 0));
        if (!m_list->viewport()->rect().intersects(r))
            s.offscreen = true;
        return s;
    }

private:
    QPointer<TListBox> m_list;
    int m_row;
};

// The list: its items are made when asked for and kept until the lines move.
class ListBoxAccessible : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(TListBox* list) : QAccessibleWidget(list, QAccessible::List) {
        // Lines inserted, removed or all replaced: the items made so far are
        // dropped, so that none names a line by a place that has changed.
        const QAbstractItemModel* model = list->model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_linesMoved,
                         [this] { forgetItems(); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_linesMoved,
                         [this] { forgetItems(); });
        QObject::connect(model, &QAbstractItemModel::modelReset, &m_linesMoved,
                         [this] { forgetItems(); });
    }
    ~ListBoxAccessible() override { forgetItems(); }

    int childCount() const override { return list()->items().count(); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = m_items.find(index);
        if (found == m_items.end()) {
            auto* item = new ListItem(list(), index);
            found = m_items.emplace(index, QAccessible::registerAccessibleInterface(item)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [row, id] : m_items)
            if (QAccessible::accessibleInterface(id) == child)
                return row;
        return -1;
    }

    // The current line, while the list has the focus: what a tool reads
    // when the focus comes to the list.
    QAccessibleInterface* focusChild() const override {
        return list()->hasFocus() ? child(list()->itemIndex()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = list()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = list()->indexAt(at);
        return index.isValid() ? child(index.row()) : nullptr;
    }

private:
    TListBox* list() const { return static_cast<TListBox*>(widget()); }

    void forgetItems() {
        for (const auto& [row, id] : m_items)
            QAccessible::deleteAccessibleInterface(id);
        m_items.clear();
    }

    mutable std::map<int, QAccessible::Id> m_items;
    // Holds the connections to the model, which end with this interface.
    QObject m_linesMoved;
};

QAccessibleInterface* listBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TListBox::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ListBoxAccessible(static_cast<TListBox*>(object));
    return nullptr;
}

// Only when a tool listens, as Qt's own views do: an event makes the item.
void tellTools(TListBox* list, QAccessible::Event type, int row) {
    if (!QAccessible::isActive() || row < 0)
        return;
    QAccessibleEvent event(list, type);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void makeListBoxAccessible(TListBox* list) {
    static const bool installed = [] {
        QAccessible::installFactory(listBoxFactory);
        return true;
    }();
    (void)installed;
    // Whoever moved it, by program or by the user.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list,
                     [list](const QModelIndex& current) {
                         const int row = current.isValid() ? current.row() : -1;
                         tellTools(list, QAccessible::Selection, row);
                         if (list->hasFocus())
                             tellTools(list, QAccessible::Focus, row);
                     });
}

void listBoxFocusIn(TListBox* list, int row) {
    tellTools(list, QAccessible::Focus, row);
}

} // namespace zub
