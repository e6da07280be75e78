#pragma once

#include <zedaraveri/as/ImportParams.h>

#include <QString>

namespace as
{

// How an image file becomes its ".texture" runtime.
class TextureImportParams : public ImportParams
{
public:
	enum MipmapType
	{
		MIPMAP_NONE = 0,
		MIPMAP_BOX = 1,
		MIPMAP_LINEAR = 2,
	};
	// Image format codes of the runtime (docs/FORMATS.md, `image_format`): the runtime's pixels are
	// written in the format the code names (R8 keeps the red channel, RGB8 drops alpha, R32F keeps a
	// depth map's floats). FORMAT_AUTO, RGBA8 and unknown codes write RGBA8 pixels.
	enum ImageFormat
	{
		FORMAT_AUTO = 0,
		FORMAT_R8 = 8,
		FORMAT_RG8 = 21,
		FORMAT_RGB16F = 23,
		FORMAT_RGB8 = 24,
		FORMAT_RGBA8 = 25,
		FORMAT_R32F = 26,
	};

	void fromParams(const Collection &params) override;
	void toParams(Collection &params) const override;

	// Parameters guessed from the file name: the postfix picks the preset ("_n" normal map, ...).
	static TextureImportParams createFromFile(const QString &path);
	// The part of the base name from its last '_' ("rock_n.png" -> "_n"), when that part is 1 to 8
	// letters or digits; "" otherwise.
	static QString getPostfix(const QString &path);

	QString getPresetName() const { return presetName_; }
	void setPresetName(const QString &name) { presetName_ = name; }
	int getMipmapType() const { return mipmapType_; }
	void setMipmapType(int type) { mipmapType_ = type; }
	int getImageFormat() const { return imageFormat_; }
	void setImageFormat(int format) { imageFormat_ = format; }
	// Colour data in sRGB (albedo) rather than linear values (normals, masks).
	bool getSRGB() const { return srgb_; }
	void setSRGB(bool srgb) { srgb_ = srgb; }
	// The image is stored upside down in the runtime (for engines reading rows bottom-up).
	bool getFlipY() const { return flipY_; }
	void setFlipY(bool flip) { flipY_ = flip; }
	// The runtime keeps the image uncompressed even when GPU compression is on (screenshots, grabs).
	bool getUncompressed() const { return uncompressed_; }
	void setUncompressed(bool uncompressed) { uncompressed_ = uncompressed; }

private:
	QString presetName_ = QStringLiteral("default");
	int mipmapType_ = MIPMAP_BOX;
	int imageFormat_ = FORMAT_AUTO;
	bool srgb_ = true;
	bool flipY_ = false;
	bool uncompressed_ = false;
};

} // namespace as
