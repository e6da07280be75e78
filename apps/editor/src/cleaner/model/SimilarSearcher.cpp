#include "SimilarSearcher.h"

#include "SimilarSearcherStateMaterial.h"
#include "SimilarSearcherStateTexture.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/fs/Paths.h>

namespace cleaner
{

SimilarSearcher::SimilarSearcher(as::AssetManager *assets, tbb::Queue *queue, QObject *parent)
	: QObject(parent), assets_(assets)
{
	states_.append(std::make_shared<SimilarSearcherStateMaterial>(queue));
	states_.append(std::make_shared<SimilarSearcherStateTexture>(queue));
}

SimilarSearcher::SimilarSearcher(as::AssetManager *assets, Orvanta::Vector<std::shared_ptr<SimilarSearcherState>> states,
	QObject *parent)
	: QObject(parent), assets_(assets), states_(std::move(states))
{
}

SimilarSearcher::~SimilarSearcher()
{
	// Queued jobs keep their states alive; they need not run for nothing.
	cancel();
}

void SimilarSearcher::setDirectory(Orvanta::String directory)
{
	directory_ = std::move(directory);
}

void SimilarSearcher::setEnabled(Orvanta::Vector<bool> enabled)
{
	enabled_ = std::move(enabled);
}

void SimilarSearcher::start()
{
	const Orvanta::Vector<as::Asset> assets = collect_assets();
	const Orvanta::Vector<as::Asset> none;
	for (int k = 0; k < states_.size(); ++k)
	{
		SimilarSearcherState &state = *states_[k];
		state.setParameters(threshold_, preview_resolution_, compared_resolution_);
		// A missing flag searches nothing rather than reading past the list.
		const bool enabled = k < enabled_.size() && enabled_[k];
		state.collect(enabled ? assets : none);
	}
	current_ = 0;
}

void SimilarSearcher::next_state()
{
	if (current_ == states_.size())
		return;
	if (states_[current_]->phase() == 4)
		++current_;
	if (current_ < states_.size())
		states_[current_]->update();
	else
		emit finished();
}

double SimilarSearcher::progress() const
{
	if (states_.empty())
		return 100.0;
	double sum = 0.0;
	for (const auto &state : states_)
		sum += state->progress();
	return sum / states_.size();
}

void SimilarSearcher::cancel()
{
	for (const auto &state : states_)
		state->cancel();
}

GuidGroups SimilarSearcher::results() const
{
	GuidGroups all;
	for (const auto &state : states_)
		all.append(state->groups());
	return all;
}

double SimilarSearcher::similarityOf(const Orvanta::OGUID &a, const Orvanta::OGUID &b) const
{
	for (const auto &state : states_)
	{
		double value = 0.0;
		if (state->similarityOf(a, b, &value))
			return value;
	}
	return 0.0;
}

Orvanta::Vector<as::Asset> SimilarSearcher::collect_assets() const
{
	Orvanta::Vector<as::Asset> result;
	if (!assets_)
		return result;
	// A folder ends with '/', so that "mat" does not take "materials/".
	const QString directory = core::normalizeDirPath(QString::fromUtf8(directory_.get()));
	for (const as::Asset &asset : assets_->assets())
	{
		if (asset.isNull())
			continue;
		const QString path = fs::relDataPath(assets_->filePath(asset));
		if (path.startsWith(QLatin1String("core/")))
			continue;
		if (!directory.isEmpty() && !path.startsWith(directory))
			continue;
		result.append(asset);
	}
	return result;
}

} // namespace cleaner
