#pragma once

#include <zedaraveri/tbb/ProgressiveWorker.h>

#include <QString>

#include <memory>

namespace pkg
{

class PackageExporter;

// Writes one package on the job's thread; the job succeeds when the package is complete.
class PackageExporterWorker : public tbb::ProgressiveWorker
{
public:
	PackageExporterWorker(QString path, std::unique_ptr<PackageExporter> exporter);
	~PackageExporterWorker() override;

	bool runWork(core::ProgressListener *listener) override;

private:
	QString path_;
	std::unique_ptr<PackageExporter> exporter_;
};

} // namespace pkg
