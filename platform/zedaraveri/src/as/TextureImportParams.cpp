#include <zedaraveri/as/TextureImportParams.h>

#include <zedaraveri/as/AssetPaths.h>

namespace as
{

namespace
{

const QString PRESET = QStringLiteral("preset");
const QString MIPMAP = QStringLiteral("mipmap_type");
const QString FORMAT = QStringLiteral("image_format");
const QString SRGB = QStringLiteral("srgb");
const QString FLIP_Y = QStringLiteral("flip_y");
const QString UNCOMPRESSED = QStringLiteral("uncompressed");

} // namespace

void TextureImportParams::fromParams(const Collection &params)
{
	presetName_ = params.getString(PRESET, presetName_);
	mipmapType_ = params.getInt(MIPMAP, mipmapType_);
	imageFormat_ = params.getInt(FORMAT, imageFormat_);
	srgb_ = params.getBool(SRGB, srgb_);
	flipY_ = params.getBool(FLIP_Y, flipY_);
	uncompressed_ = params.getBool(UNCOMPRESSED, uncompressed_);
}

void TextureImportParams::toParams(Collection &params) const
{
	params.set(PRESET, presetName_);
	params.set(MIPMAP, mipmapType_);
	params.set(FORMAT, imageFormat_);
	params.set(SRGB, srgb_);
	params.set(FLIP_Y, flipY_);
	params.set(UNCOMPRESSED, uncompressed_);
}

TextureImportParams TextureImportParams::createFromFile(const QString &path)
{
	TextureImportParams params;
	const QString postfix = getPostfix(path).toLower();
	if (postfix == QLatin1String("_n") || postfix == QLatin1String("_normal"))
	{
		params.setPresetName(QStringLiteral("normal"));
		params.setSRGB(false);
	}
	else if (postfix == QLatin1String("_r") || postfix == QLatin1String("_rough") || postfix == QLatin1String("_mask")
		|| postfix == QLatin1String("_sh"))
	{
		params.setPresetName(QStringLiteral("mask"));
		params.setSRGB(false);
	}
	else if (postfix == QLatin1String("_d") || postfix == QLatin1String("_albedo"))
	{
		params.setPresetName(QStringLiteral("albedo"));
	}
	return params;
}

QString TextureImportParams::getPostfix(const QString &path)
{
	const QString base = completeBaseName(path);
	const int underscore = base.lastIndexOf(QLatin1Char('_'));
	if (underscore <= 0)
		return QString();
	const QString postfix = base.mid(underscore);
	if (postfix.size() < 2 || postfix.size() > 9)
		return QString();
	for (int i = 1; i < postfix.size(); ++i)
		if (!postfix.at(i).isLetterOrNumber())
			return QString();
	return postfix;
}

} // namespace as
