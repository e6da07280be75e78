#include "ImageExr.h"
#include "ImageTiff.h"

#include "render/ImageCodecs.h"

extern "C" __attribute__((visibility("default"))) const Orvanta::ImageCodecs::Table *orvanta_image_codecs()
{
	using namespace Orvanta;
	static const ImageCodecs::Table table = {
		ImageTiff::readInfo,
		ImageTiff::decode,
		ImageTiff::encode,
		ImageTiff::encodeToFile,
		ImageExr::readInfo,
		ImageExr::decode,
		ImageExr::encode,
	};
	return &table;
}
