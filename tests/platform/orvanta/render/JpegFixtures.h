#pragma once

#include <Orvanta/Image.h>

#include <cstddef>
#include <cstdio>
#include <string>

#include <jpeglib.h> // after the headers it needs

// JPEG streams of each kind a project may hold, made with libjpeg, and their pixels as any libjpeg
// client decoding with the library's defaults gets them.
struct JpegKind
{
	const char *name;
	int width, height;
	J_COLOR_SPACE input; // JCS_RGB, JCS_GRAYSCALE or JCS_CMYK
	int luma_h, luma_v; // 2, 2 is 4:2:0; 1, 1 is 4:4:4
	bool progressive;
	int restart_rows;
};

// A picture with smooth shading and fine detail, coded as `kind` says.
std::string encodedJpeg(const JpegKind &kind);
// Rows top to bottom, RGBA8.
Orvanta::Image decodedAsAnyReader(const std::string &stream);
