#include "build_tool/model/ResolutionSelection.h"

#include "build_tool/model/ResolutionsModel.h"

namespace build
{

namespace
{

int row_of(const ResolutionsModel &model, const Resolution &resolution)
{
	for (int row = 0; row < model.rowCount(); ++row)
	{
		if (model.resolution(row) == resolution)
			return row;
	}
	return -1;
}

} // namespace

int resolution_index_for_row(const ResolutionsModel &model, int row)
{
	const QVector<Resolution> checked = model.checked_resolutions();
	if (checked.isEmpty())
		return -1;
	if (row < 0 || row >= model.rowCount())
		return 0;
	return qMax(0, checked.indexOf(model.resolution(row)));
}

int show_resolutions(ResolutionsModel &model, const QVector<Resolution> &presets, const QVector<Resolution> &list,
	int index)
{
	QVector<Resolution> extras;
	for (const Resolution &resolution : list)
	{
		if (!presets.contains(resolution) && !extras.contains(resolution))
			extras.append(resolution);
	}
	QVector<Resolution> shownExtras;
	for (int row = presets.size(); row < model.rowCount(); ++row)
		shownExtras.append(model.resolution(row));
	if (model.rowCount() < presets.size() || shownExtras != extras)
	{
		model.set_resolutions(presets);
		for (const Resolution &resolution : qAsConst(extras))
			model.append_resolution(resolution, true);
	}

	const bool wasBlocked = model.blockSignals(true);
	for (int row = 0; row < model.rowCount(); ++row)
	{
		const Qt::CheckState state = list.contains(model.resolution(row)) ? Qt::Checked : Qt::Unchecked;
		model.setData(model.index(row), state, Qt::CheckStateRole);
	}
	model.blockSignals(wasBlocked);

	if (list.isEmpty())
		return -1;
	if (index >= 0 && index < list.size())
		return row_of(model, list.at(index));
	for (int row = 0; row < model.rowCount(); ++row)
	{
		if (model.isChecked(row))
			return row;
	}
	return -1;
}

} // namespace build
