#pragma once

#include <zedaraveri/as/Asset.h>

#include <QVector>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace as
{

class FileSystemInterface;

// Registers assets with the engine's file system on a thread of its own, a batch at a time as they
// are handed over, so that reading the scan index and registering what it holds overlap.
class AssetRegistrar
{
public:
	explicit AssetRegistrar(FileSystemInterface *fileSystem);
	~AssetRegistrar();

	AssetRegistrar(const AssetRegistrar &) = delete;
	AssetRegistrar &operator=(const AssetRegistrar &) = delete;

	void add(const QVector<Asset> &batch);
	// Returns once every batch handed over is registered; no batch may follow.
	void finish();
	// Takes every registered asset back out (after finish()): their source turned out damaged.
	void undo();

private:
	void run();

	FileSystemInterface *fileSystem_;
	std::mutex mutex_;
	std::condition_variable changed_;
	std::deque<QVector<Asset>> pending_;
	bool finishing_ = false;
	// The batches as they came, shared with the index: no copy of each asset.
	QVector<QVector<Asset>> registered_;
	std::thread thread_;
};

} // namespace as
