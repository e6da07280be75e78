// A program of the engine library alone, for the codecs' tests: each argument naming a file is loaded,
// any other is saved to (a 2x2 picture), with one line on the standard output for each.
#include <Orvanta/Image.h>

#include <cstdio>
#include <sys/stat.h>

int main(int argc, char **argv)
{
	for (int i = 1; i < argc; ++i)
	{
		struct stat status;
		Orvanta::Image image;
		Orvanta::String error;
		if (stat(argv[i], &status) == 0)
		{
			if (image.load(argv[i], &error))
				std::printf("loaded %dx%d\n", image.getWidth(), image.getHeight());
			else
				std::printf("%s\n", error.get());
			continue;
		}
		image.create2D(2, 2, Orvanta::Image::FORMAT_RGBA8);
		if (image.save(argv[i], &error))
			std::printf("saved\n");
		else
			std::printf("%s\n", error.get());
	}
	return 0;
}
