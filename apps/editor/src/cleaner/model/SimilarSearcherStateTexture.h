#pragma once

#include "SimilarSearcherState.h"

#include <QByteArray>

namespace cleaner
{

// Textures: the picture of each texture's working runtime is loaded and fingerprinted in a job.
class SimilarSearcherStateTexture : public SimilarSearcherState
{
public:
	explicit SimilarSearcherStateTexture(tbb::Queue *queue);

	void collect(const Orvanta::Vector<as::Asset> &assets) override;
	void start() override;

private:
	Orvanta::Vector<Orvanta::OGUID> runtimes_;
	// Parallel to items: each asset's file, for the log.
	Orvanta::Vector<QByteArray> names_;
};

} // namespace cleaner
