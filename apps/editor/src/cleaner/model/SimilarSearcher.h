#pragma once

#include "SimilarSearcherState.h"

#include <Orvanta/String.h>

#include <QObject>

namespace as
{
class AssetManager;
}

namespace cleaner
{

// Finds groups of look-alike materials and textures: one state per kind, run one after the other
// (materials, then textures), stepped by next_state() once per editor update tick. GUI thread.
class SimilarSearcher : public QObject
{
	Q_OBJECT

public:
	// queue: where the jobs go; null for the editor's shared queue.
	explicit SimilarSearcher(as::AssetManager *assets, tbb::Queue *queue = nullptr, QObject *parent = nullptr);
	// With other states, run in the order given (for tests).
	SimilarSearcher(as::AssetManager *assets, Orvanta::Vector<std::shared_ptr<SimilarSearcherState>> states,
		QObject *parent = nullptr);
	~SimilarSearcher() override;

	void setThreshold(int threshold) { threshold_ = threshold; }
	void setPreviewResolution(int resolution) { preview_resolution_ = resolution; }
	void setComparedResolution(int resolution) { compared_resolution_ = resolution; }
	void setDirectory(Orvanta::String directory);
	// One flag per state, in state order.
	void setEnabled(Orvanta::Vector<bool> enabled);

	void start();
	void next_state();
	double progress() const;
	void cancel();
	GuidGroups results() const;
	double similarityOf(const Orvanta::OGUID &a, const Orvanta::OGUID &b) const;

	// The assets a search looks at: outside "core/", and inside the directory when one is set.
	Orvanta::Vector<as::Asset> collect_assets() const;

	const Orvanta::Vector<std::shared_ptr<SimilarSearcherState>> &states() const { return states_; }

Q_SIGNALS:
	void finished();

private:
	as::AssetManager *assets_ = nullptr;
	Orvanta::String directory_;
	int threshold_ = 95;
	int preview_resolution_ = 256;
	int compared_resolution_ = 32;
	Orvanta::Vector<bool> enabled_;
	int current_ = 0;
	Orvanta::Vector<std::shared_ptr<SimilarSearcherState>> states_;
};

} // namespace cleaner
