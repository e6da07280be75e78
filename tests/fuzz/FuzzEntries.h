#pragma once

#include <cstddef>
#include <cstdint>

// The editor's readers of files a project or a user can hand it, each fed arbitrary bytes the way
// the editor meets such a file. Whatever the bytes are, each must end cleanly: no crash, no hang,
// no allocation beyond what the bytes could describe. Each returns 1 when the reader accepted the
// bytes and 0 when it refused them.
int read_settings_file(const uint8_t *data, size_t size);
int read_boot_config(const uint8_t *data, size_t size);
int read_sidecar(const uint8_t *data, size_t size);
int read_scan_index(const uint8_t *data, size_t size);
int read_ovk_archive(const uint8_t *data, size_t size);
int read_shortcut_preset(const uint8_t *data, size_t size);
int read_world_file(const uint8_t *data, size_t size);
int import_obj(const uint8_t *data, size_t size);
int read_project_file(const uint8_t *data, size_t size);
int read_mesh_animation(const uint8_t *data, size_t size);
// Camera tracks the video grabber plays and the track editor opens.
int read_track(const uint8_t *data, size_t size);
int read_csproj(const uint8_t *data, size_t size);
int read_guid_database(const uint8_t *data, size_t size);
// The cleaner's ignore list and the source files whose quoted names keep assets.
int read_cleaner_ignore(const uint8_t *data, size_t size);
int read_source_file(const uint8_t *data, size_t size);
// Pictures by any engine path: texture runtimes, PNG and JPEG files.
int read_image(const uint8_t *data, size_t size);
// Picture files the texture import decodes with the engine's readers, each under its extension.
int read_tga(const uint8_t *data, size_t size);
int read_psd(const uint8_t *data, size_t size);
int read_dds(const uint8_t *data, size_t size);
