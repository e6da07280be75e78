// The texture page's selection sync: table rows, treemap rectangles and the editor's selection.

#include "content_profiler/texture/ui/Window.h"

#include "content_profiler/texture/model/TexturesFilterProxyModel.h"
#include "content_profiler/texture/model/TexturesModel.h"

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/GuidHash.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QSet>
#include <QTableView>

namespace tprof
{

using OrvantaEditor::Selection;
using OrvantaEditor::SelectionAction;
using OrvantaEditor::SelectorGUIDs;

Orvanta::Vector<Orvanta::OGUID> Window::selected_guids() const
{
	Orvanta::Vector<Orvanta::OGUID> guids;
	QSet<Orvanta::OGUID> seen;
	for (const QModelIndex &index : table_->selectionModel()->selectedRows(0))
	{
		const QVariant value = index.data(TexturesModel::GuidRole);
		if (!value.isValid())
			continue;
		const Orvanta::OGUID guid = value.value<Orvanta::OGUID>();
		if (guid.isEmpty() || seen.contains(guid))
			continue;
		seen.insert(guid);
		guids.append(guid);
	}
	return guids;
}

void Window::on_editor_selection_changed()
{
	if (syncing_)
		return;
	const QScopedValueRollback<bool> busy(syncing_, true);
	Orvanta::Vector<Orvanta::OGUID> guids;
	if (const SelectorGUIDs *runtimes = Selection::getSelectorRuntimes())
		guids = runtimes->getGUIDs();
	select_in_table(guids);
	select_in_treemap(guids);
	update_statistics();
}

void Window::on_table_selection_changed()
{
	if (syncing_)
		return;
	const QScopedValueRollback<bool> busy(syncing_, true);
	const Orvanta::Vector<Orvanta::OGUID> guids = selected_guids();
	select_in_treemap(guids);
	select_in_editor(guids);
	update_statistics();
}

void Window::on_treemap_selection_changed()
{
	if (syncing_)
		return;
	const QScopedValueRollback<bool> busy(syncing_, true);
	// Rectangles of textures without an asset have the empty GUID: nothing the editor can select.
	Orvanta::Vector<Orvanta::OGUID> guids;
	for (const Orvanta::OGUID &guid : treemap_.selection().selected_keys())
		if (!guid.isEmpty())
			guids.append(guid);
	select_in_table(guids);
	select_in_editor(guids);
	update_statistics();
}

void Window::select_in_editor(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	SelectionAction::applySelection(guids.empty() ? nullptr : SelectorGUIDs::createRuntimesSelector(guids));
}

void Window::select_in_table(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	QItemSelection rows;
	for (const Orvanta::OGUID &guid : guids)
	{
		// Rows the proxy hides (core, no video memory) cannot be selected.
		const QModelIndex row = proxy_->mapFromSource(model_->index_of_guid(guid));
		if (row.isValid())
			rows.select(row, row);
	}
	table_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	if (rows.size() == 1)
		table_->scrollTo(rows.first().topLeft());
}

void Window::select_in_treemap(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	treemap_.select_only(guids);
}

} // namespace tprof
