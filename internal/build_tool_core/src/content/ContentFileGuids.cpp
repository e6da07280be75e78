#include <build_tool_core/content/ContentFileGuids.h>

#include "DependencyCollector.h"

#include <build_tool_core/content/AssetPathExaminer.h>

#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/deps/DependenciesWalker.h>

#include <QCoreApplication>

#include <utility>

namespace build
{

ContentFileGuids::ContentFileGuids(std::unique_ptr<deps::DependenciesWalker> walker,
	std::shared_ptr<const AssetPathExaminer> examiner)
	: walker_(std::move(walker)), examiner_(std::move(examiner))
{
}

ContentFileGuids::~ContentFileGuids() = default;

bool ContentFileGuids::run(core::ProgressListener *listener, Orvanta::Vector<Entry> &result)
{
	listener->setDescription(QCoreApplication::translate("ContentFileGuids", "Looking for asset dependencies."));
	DependencyCollector collector(walker_ ? walker_->clone() : nullptr, examiner_);
	const auto progress = [listener](int total, int done) {
		return listener->setValue(100, total > 0 ? int(99 * qint64(done) / total) : 0);
	};
	if (collector.walk(progress))
	{
		listener->setDescription(QCoreApplication::translate("ContentFileGuids", "Analyzing asset dependencies."));
		result = collector.list([listener] { return listener->setValue(100, 100); });
	}
	return listener->setValue(100, 100);
}

} // namespace build
