#include "engine/render/picture_decoder.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "engine/render/gl/texture_object.h"
#include "engine/scene/frame.h"

struct PictureDecoder::Job {
    enum class State { Waiting, Decoding, Done, Taken };

    std::filesystem::path file;
    std::optional<std::string> bytes;  // instead of the file, for a picture wanted now
    bool withMipmaps = false;
    int longestSide = 0;  // none
    State state = State::Waiting;
    bool abandoned = false;
    Picture picture;
};

namespace {

using Job = PictureDecoder::Job;
using Picture = PictureDecoder::Picture;
using State = Job::State;

// Decoded pixels that nobody has taken yet, beyond which the worker waits: while the frames send one large picture
// after the other, they would otherwise pile up in memory. A larger picture is decoded alone. There is a single worker,
// so that no more than one picture is half decoded at a time: a decode briefly takes twice its pixels.
constexpr size_t kMostBytesHeld = size_t(16) << 20;

// One lock for the queue and every job's state: a job's state changes only a few times in its life.
std::mutex mutex;
std::condition_variable changed;
std::deque<std::shared_ptr<Job>> queue;
std::thread worker;
int busy = 0;
size_t bytesHeld = 0;
bool stopping = false;

size_t BytesOf(const Picture& picture) {
    size_t bytes = picture.pixels ? picture.pixels->Pixels().size_bytes() : 0;
    for (const Bitmap& level : picture.mipmaps) bytes += level.Pixels().size_bytes();
    return bytes;
}

bool HasRoom() { return bytesHeld < kMostBytesHeld; }

// The next job that the worker may begin: a picture wanted now at any time, one asked for ahead while there is room.
auto NextJob() {
    std::erase_if(queue, [](const auto& job) { return job->state != State::Waiting || job->abandoned; });
    return std::ranges::find_if(queue, [](const auto& job) { return job->bytes || HasRoom(); });
}

Bitmap ShrunkTo(Bitmap pixels, int longestSide) {
    const int longest = std::max(pixels.Width(), pixels.Height());
    if (longest <= longestSide) return pixels;
    const Vec2 size = Vec2(pixels.Size()) * (static_cast<float>(longestSide) / static_cast<float>(longest));
    return pixels.Resized(glm::max(Int2(glm::round(size)), Int2(1)));
}

Picture Decode(Job& job) {
    const std::optional<std::string> bytes = job.bytes ? std::exchange(job.bytes, std::nullopt) : TryReadFile(job.file);
    Picture picture{.pixels = bytes ? Bitmap::DecodeRaster(*bytes) : std::nullopt};
    if (picture.pixels && job.longestSide > 0) picture.pixels = ShrunkTo(std::move(*picture.pixels), job.longestSide);
    if (picture.pixels && job.withMipmaps) picture.mipmaps = gl::TextureObject::MakeMipmaps(*picture.pixels);
    return picture;
}

void Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [] { return stopping || NextJob() != queue.end(); });
        if (stopping) return;
        const auto next = NextJob();
        const std::shared_ptr<Job> job = std::move(*next);
        queue.erase(next);
        job->state = State::Decoding;
        ++busy;
        lock.unlock();
        Picture picture = Decode(*job);
        lock.lock();
        if (!job->abandoned) {
            bytesHeld += BytesOf(picture);
            job->picture = std::move(picture);
        }
        job->state = State::Done;
        --busy;
        changed.notify_all();
    }
}

const FrameTask kSettle(FramePhase::Settle, PictureDecoder::Settle);
const FrameTask kShutDown(FramePhase::ShutDown, PictureDecoder::ShutDown);

}  // namespace

std::shared_ptr<Job> PictureDecoder::Ask(std::filesystem::path file, bool withMipmaps) {
    auto job = std::make_shared<Job>();
    job->file = std::move(file);
    job->withMipmaps = withMipmaps;
    Queue(job);
    return job;
}

std::shared_ptr<Job> PictureDecoder::Ask(std::string bytes, int longestSide) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->longestSide = longestSide;
    Queue(job);
    return job;
}

void PictureDecoder::Queue(const std::shared_ptr<Job>& job) {
    const std::lock_guard lock(mutex);
    if (!worker.joinable()) {
        stopping = false;
        worker = std::thread(Work);
    }
    queue.push_back(job);
    changed.notify_all();
}

Picture PictureDecoder::Take(Job& job) {
    std::unique_lock lock(mutex);
    if (job.state == State::Waiting) {
        // Sooner here than behind the others in the queue, which drops it once it comes to it.
        job.state = State::Decoding;
        lock.unlock();
        Picture picture = Decode(job);
        lock.lock();
        job.state = State::Taken;
        changed.notify_all();
        return picture;
    }
    changed.wait(lock, [&] { return job.state == State::Done || job.state == State::Taken; });
    job.state = State::Taken;
    bytesHeld -= BytesOf(job.picture);
    changed.notify_all();
    return std::exchange(job.picture, {});
}

bool PictureDecoder::IsDone(const Job& job) {
    const std::lock_guard lock(mutex);
    return job.state == State::Done;
}

void PictureDecoder::Abandon(Job& job) {
    const std::lock_guard lock(mutex);
    job.abandoned = true;
    bytesHeld -= BytesOf(job.picture);
    job.picture = {};
    changed.notify_all();
}

void PictureDecoder::Settle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [] { return busy == 0 && NextJob() == queue.end(); });
}

void PictureDecoder::ShutDown() {
    std::thread ending;
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        for (const std::shared_ptr<Job>& job : queue) job->abandoned = true;
        queue.clear();
        ending = std::move(worker);
        changed.notify_all();
    }
    if (ending.joinable()) ending.join();
}
