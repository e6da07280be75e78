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

	// Parallel to items: the runtime holding each texture's picture.
	const Orvanta::Vector<Orvanta::OGUID> &runtimes() const { return runtimes_; }

private:
	Orvanta::Vector<Orvanta::OGUID> runtimes_;
	Orvanta::Vector<QByteArray> names_;
};

} // namespace cleaner
