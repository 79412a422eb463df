// Decodes packaged pictures on a worker thread, for textures that are asked for ahead of their first draw. A picture is
// decoded once: whoever needs it before the worker has begun decodes it at once, and whoever needs it while the worker
// is at it waits for that decode.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

class PictureDecoder {
public:
    struct Job;
    struct Picture {
        std::optional<Bitmap> pixels;  // empty when the file is missing or damaged
        std::vector<Bitmap> mipmaps;   // as gl::TextureObject::MakeMipmaps makes them, when asked for
    };

    // Queues the file. The job is kept alive by the queue while it waits, and by whoever holds the result.
    static std::shared_ptr<Job> Ask(std::filesystem::path file, bool withMipmaps);
    // The content of a picture that is wanted now, such as a download: it goes ahead of those asked for ahead once
    // these fill the worker's room. Above 0, `longestSide` shrinks a larger picture to it there, keeping its shape.
    static std::shared_ptr<Job> Ask(std::string bytes, int longestSide = 0);
    // The decoded picture, waiting for the worker if it is at it, or decoding it here if it has not begun. A job gives
    // its picture once.
    static Picture Take(Job& job);
    // Whether its pixels can be taken without waiting.
    static bool IsDone(const Job& job);
    // Tells the worker that nobody wants it any more.
    static void Abandon(Job& job);

    // Blocks until the worker has decoded all that it may. For scripted runs, which must not depend on how fast
    // threads are.
    static void Settle();
    // Abandons what waits, and joins the worker. It starts again when next asked.
    static void ShutDown();

private:
    static void Queue(const std::shared_ptr<Job>& job);
};
