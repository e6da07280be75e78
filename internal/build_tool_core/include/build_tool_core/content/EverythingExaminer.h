#pragma once

#include <build_tool_core/content/AssetPathExaminer.h>

namespace build
{

// The same answer for every file.
class EverythingExaminer : public AssetPathExaminer
{
public:
	explicit EverythingExaminer(Answer answer);
	Answer examine(const QString &virtual_file_path) const override;

private:
	Answer answer_;
};

} // namespace build
