#pragma once

#include <zedaraveri/as/Filter.h>

#include <QString>

namespace cleaner
{

// The folders the cleaner may be narrowed to: real folders of a mount of the project, neither in
// the SDK's "core" folder nor inside a package.
class CleanerDirFilter : public as::Filter
{
public:
	CleanerDirFilter();

	bool isFiltered(const QString &path) const override;
	bool isAcceptable(const QString &path) const override;

private:
	QString core_path_;
};

} // namespace cleaner
