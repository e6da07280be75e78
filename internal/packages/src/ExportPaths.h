#pragma once

#include <QString>

#include <memory>

namespace as
{
class Filter;
}

namespace pkg
{

// The path, cleaned, when it lies inside the project folder (not the folder itself); otherwise ""
// and a "Path outside of project" warning. Compared byte for byte, by whole folder names, so
// neither "/a/project2" nor "/a/project/../x" passes for "/a/project/".
QString inside_project(const QString &path, const QString &project_folder);

// Offers and accepts every path except those under the data folder's "core/" (asset pickers).
std::shared_ptr<as::Filter> exclude_core_filter();

} // namespace pkg
