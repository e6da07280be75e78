#pragma once

#include "cleaner/model/SimilarSearcherState.h"

#include <zedaraveri/as/AssetManager.h>

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

// Groups as the file names of their assets without extension ("red_a red_b"), each group and the
// list sorted, so that tests compare them whatever order the jobs stored them in.
inline std::vector<std::string> groupNames(const as::AssetManager &assets, const cleaner::GuidGroups &groups)
{
	std::vector<std::string> result;
	for (const auto &group : groups)
	{
		QStringList list;
		for (const Orvanta::OGUID &g : group)
			list << QFileInfo(assets.filePath(g)).baseName();
		list.sort();
		result.push_back(list.join(' ').toStdString());
	}
	std::sort(result.begin(), result.end());
	return result;
}
