#include "AssetRegistrar.h"

#include <zedaraveri/as/FileSystemInterface.h>

namespace as
{

AssetRegistrar::AssetRegistrar(FileSystemInterface *fileSystem)
	: fileSystem_(fileSystem)
{
	thread_ = std::thread([this] { run(); });
}

AssetRegistrar::~AssetRegistrar()
{
	finish();
}

void AssetRegistrar::add(const QVector<Asset> &batch)
{
	{
		std::lock_guard<std::mutex> lock(mutex_);
		pending_.push_back(batch);
	}
	changed_.notify_one();
}

void AssetRegistrar::finish()
{
	{
		std::lock_guard<std::mutex> lock(mutex_);
		finishing_ = true;
	}
	changed_.notify_one();
	if (thread_.joinable())
		thread_.join();
}

void AssetRegistrar::undo()
{
	finish();
	for (const QVector<Asset> &batch : qAsConst(registered_))
		for (const Asset &asset : batch)
			fileSystem_->removeAsset(asset);
	registered_.clear();
}

void AssetRegistrar::run()
{
	for (;;)
	{
		QVector<Asset> batch;
		{
			std::unique_lock<std::mutex> lock(mutex_);
			changed_.wait(lock, [this] { return finishing_ || !pending_.empty(); });
			if (pending_.empty())
				return;
			batch = std::move(pending_.front());
			pending_.pop_front();
		}
		fileSystem_->addAssets(batch);
		registered_.append(std::move(batch));
	}
}

} // namespace as
