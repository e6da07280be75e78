// Writes the data files the editor's material previews and impostor creator draw with; run by the
// build, which installs them with the editor.
#include "EnvironmentTexture.h"

#include <zedaraveri/render/PreviewData.h>

#include <cstdio>

int main(int argc, char **argv)
{
	if (argc != 4)
	{
		std::fprintf(stderr, "usage: %s <preview mesh path> <checker texture path> <environment texture path>\n",
			argc > 0 ? argv[0] : "generate_preview_data");
		return 2;
	}
	QString error;
	if (!render::writeMaterialPreviewMesh(QString::fromLocal8Bit(argv[1]), &error) ||
		!render::writePreviewCheckerTexture(QString::fromLocal8Bit(argv[2]), &error) ||
		!writeEnvironmentTexture(QString::fromLocal8Bit(argv[3]), &error))
	{
		std::fprintf(stderr, "%s\n", qPrintable(error));
		return 1;
	}
	return 0;
}
