#include "PackageExporterWorker.h"

#include <packages/PackageExporter.h>

#include <utility>

namespace pkg
{

PackageExporterWorker::PackageExporterWorker(QString path, std::unique_ptr<PackageExporter> exporter)
	: path_(std::move(path))
	, exporter_(std::move(exporter))
{
}

PackageExporterWorker::~PackageExporterWorker() = default;

bool PackageExporterWorker::runWork(core::ProgressListener *listener)
{
	return exporter_ && exporter_->export_package(path_, listener);
}

} // namespace pkg
