#include "SimilarSearcherStateTexture.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Image.h>
#include <Orvanta/Log.h>

namespace cleaner
{

namespace
{

// What the jobs of one run read: the engine path of each texture's picture and the asset's file
// for the log.
struct Pictures
{
	Orvanta::Vector<Orvanta::String> paths;
	Orvanta::Vector<QByteArray> names;
};

} // namespace

SimilarSearcherStateTexture::SimilarSearcherStateTexture(tbb::Queue *queue) : SimilarSearcherState(queue) {}

void SimilarSearcherStateTexture::collect(const Orvanta::Vector<as::Asset> &assets)
{
	items_.clear();
	runtimes_.clear();
	names_.clear();
	for (const as::Asset &asset : assets)
	{
		if (asset.type() != as::ASSET_TYPE_TEXTURE)
			continue;
		items_.append(asset.guid());
		runtimes_.append(asset.findWRuntime().guid());
		names_.append(asset.path().toUtf8());
	}
	prepare();
}

void SimilarSearcherStateTexture::start()
{
	auto pictures = std::make_shared<Pictures>();
	for (const Orvanta::OGUID &runtime : runtimes_)
		pictures->paths.append(Orvanta::FileSystem::guidToPath(runtime));
	pictures->names = names_;
	// Only the pictures being fingerprinted are in memory: each job loads one and lets it go. The
	// fingerprint reads the four formats as an RGB copy would read, so no copy is made.
	issue_fingerprints([pictures](int k) {
		Orvanta::Ptr<Orvanta::Image> image = Orvanta::Image::create();
		Orvanta::String error;
		if (!image->load(pictures->paths[k].get(), &error) || image->isEmpty())
		{
			Orvanta::Log::warning("Cleaner: the picture of %s cannot be read (%s); it is left out of the similar assets.\n",
				pictures->names[k].constData(), error.empty() ? "no pixels" : error.get());
			return Orvanta::Ptr<Orvanta::Image>();
		}
		return image;
	});
}

} // namespace cleaner
