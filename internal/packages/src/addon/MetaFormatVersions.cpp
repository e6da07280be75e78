#include <packages/addon/MetaFormatVersions.h>

#include <algorithm>
#include <cstring>

namespace pkg::addon
{

namespace
{

bool less_key(const MetaFormatVersion &a, const MetaFormatVersion &b)
{
	return std::strcmp(a.editor_version, b.editor_version) < 0;
}

bool is_valid(const Orvanta::Vector<MetaFormatVersion> &sorted)
{
	if (sorted.size() == 0)
		return false;
	for (int i = 0; i < sorted.size(); ++i)
	{
		const MetaFormatVersion &row = sorted[i];
		if (!row.editor_version || !*row.editor_version || row.number == 0)
			return false;
		for (int j = 0; j < i; ++j)
			if (sorted[j].number == row.number)
				return false;
		if (i > 0 && (!less_key(sorted[i - 1], row) || row.number < sorted[i - 1].number))
			return false;
	}
	return true;
}

} // namespace

int32_t lookup_meta_format_version(Orvanta::Vector<MetaFormatVersion> rows, const char *editor_version)
{
	// Null keys are rejected before sorting compares them.
	for (int i = 0; i < rows.size(); ++i)
		if (!rows[i].editor_version)
			return 0;
	std::stable_sort(rows.begin(), rows.end(), less_key);
	if (!is_valid(rows))
		return 0;
	if (rows.size() == 1)
		return rows[0].number;
	const MetaFormatVersion key{editor_version ? editor_version : "", 0};
	if (!less_key(rows[0], key))
		return rows[0].number;
	int32_t number = rows[0].number;
	for (int i = 0; i < rows.size() && !less_key(key, rows[i]); ++i)
		number = rows[i].number;
	return number;
}

} // namespace pkg::addon
