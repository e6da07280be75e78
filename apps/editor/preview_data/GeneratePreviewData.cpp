// Writes the data files the editor's material previews draw with; run by the build, which installs
// them with the editor.
#include <zedaraveri/render/PreviewData.h>

#include <cstdio>

int main(int argc, char **argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: %s <preview mesh path> <checker texture path>\n", argc > 0 ? argv[0] : "generate_preview_data");
		return 2;
	}
	QString error;
	if (!render::writeMaterialPreviewMesh(QString::fromLocal8Bit(argv[1]), &error) ||
		!render::writePreviewCheckerTexture(QString::fromLocal8Bit(argv[2]), &error))
	{
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	return 0;
}
