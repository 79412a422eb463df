/*
 * Runs the game in a forked child, so that a crash or a hang ends the child and not the script's
 * own process. The two talk over a socket pair in strict turns: the parent sends a line and blocks
 * until the child has run it and answered with an error text, or an empty one, and its clock. An
 * empty line asks the child to quit. A socket that closes without an answer means that the child
 * died, and its exit status then tells why.
 */
#include "drive/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include "base/files.h"
#include "drive/failure.h"
#include "engine/render/display.h"

namespace drive {
namespace {

// A request's text is a line of the script, or empty for the end. An answer's text is empty when all went well.
struct Message {
    std::string text;
    double secondsPassed = 0;
};

struct Header {
    size_t length = 0;
    double secondsPassed = 0;
};

// A peer that has gone is noticed by the next Receive.
void Send(int socket, const Message& message) {
    // The raw struct can be sent because both ends are forks of one program and share its layout.
    Header header{message.text.size(), message.secondsPassed};
    std::string bytes = std::string(reinterpret_cast<const char*>(&header), sizeof header) + message.text;
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and end this
    // process.
    send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// A stream may hand over a message in pieces, so this reads on until all of it is there. False
// means that the peer closed or the read failed; a mere interruption is tried again.
bool ReceiveBytes(int socket, void* bytes, size_t count) {
    for (size_t done = 0; done < count;) {
        ssize_t received = recv(socket, static_cast<char*>(bytes) + done, count - done, 0);
        if (received > 0) {
            done += received;
        } else if (received == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

std::optional<Message> Receive(int socket) {
    Header header;
    if (!ReceiveBytes(socket, &header, sizeof header)) return std::nullopt;
    Message message{std::string(header.length, '\0'), header.secondsPassed};
    if (!ReceiveBytes(socket, message.text.data(), header.length)) return std::nullopt;
    return message;
}

std::string Answer(Session& session, std::string_view line, const std::filesystem::path& failurePicture) {
    try {
        line.empty() ? session.Quit() : session.Run(line);
        return "";
    } catch (const SyntaxError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return error.what() + session.DescribeFailure(failurePicture);
    }
}

int Serve(int socket, const Options& options, const std::filesystem::path& failurePicture) try {
    Session session(options);
    while (std::optional<Message> request = Receive(socket)) {
        std::string answer = Answer(session, request->text, failurePicture);
        // Brings the line's output out before the parent hears the answer and goes on.
        std::fflush(stdout);
        Send(socket, {answer, session.SecondsPassed()});
        if (request->text.empty()) break;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // The session is gone by now, so the time is the one it started with. If the session could not
    // even be built, the parent reads this as the answer to its first line.
    Send(socket, {error.what(), options.secondsPassed});
    return EXIT_FAILURE;
}

std::string DescribeEnd(int status) {
    if (WIFEXITED(status)) return fmt::format("the game's process ended with status {}", WEXITSTATUS(status));
    if (WTERMSIG(status) == SIGALRM) return "the game hung: a frame, or the work that it waited for, never ended";
    return fmt::format("the game crashed ({}); the sanitize preset shows where", strsignal(WTERMSIG(status)));
}

}  // namespace

GameProcess::GameProcess(const Options& options, const std::filesystem::path& failurePicture)
    : secondsPassed_(options.secondsPassed) {
    int sockets[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) Fail("no socket: {}", std::strerror(errno));
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    // The drawing threads of a window that this process opened stay behind in the fork, which would wait for them for
    // ever; the window is opened again at the next drawing.
    if (Display::IsOpen()) Display::Close();
    id_ = fork();
    if (id_ < 0) Fail("no new process: {}", std::strerror(errno));
    if (id_ == 0) {
        // The child must not outlive a parent that dies without running its destructors.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(sockets[0]);
        // Or exit would wind a script that is piped in from a file back to where this process last saw it.
        dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
        std::exit(Serve(sockets[1], options, failurePicture));
    }
    // While the parent held this end open too, the child's death would not close the connection,
    // and Receive would wait for ever.
    close(sockets[1]);
    socket_ = sockets[0];
    WritesIntoTemporaryFolders(id_);
}

GameProcess::~GameProcess() {
    if (IsRunning()) {
        kill(id_, SIGKILL);
        WaitForEnd();
    }
    close(socket_);
}

void GameProcess::Run(std::string_view line) {
    if (!IsRunning()) Fail("the game's process has ended; `kill` starts a new one");
    Send(socket_, {std::string(line)});
    std::optional<Message> answer = Receive(socket_);
    if (!answer) throw Failure(DescribeEnd(WaitForEnd()));
    // Taken over before the throw, so the clock is right after a failed line too.
    secondsPassed_ = answer->secondsPassed;
    if (!answer->text.empty()) throw Failure(answer->text);
}

bool GameProcess::KillDuring(std::string_view line, int milliseconds) {
    if (!IsRunning()) Fail("the game's process has ended");
    Send(socket_, {std::string(line)});
    pollfd answer{.fd = socket_, .events = POLLIN};
    int ready = 0;
    while ((ready = poll(&answer, 1, milliseconds)) < 0 && errno == EINTR) continue;
    kill(id_, SIGKILL);
    WaitForEnd();
    // An answer sent before the kill can still be read from the socket. If the child closed it
    // without one, poll reports that as ready as well, and "no answer" makes the result false.
    return ready > 0 && Receive(socket_).value_or(Message{"no answer"}).text.empty();
}

void GameProcess::Finish() {
    Run("");
    if (int status = WaitForEnd(); status != 0) throw Failure(DescribeEnd(status));
}

int GameProcess::WaitForEnd() {
    int status = 0;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) continue;
    StoppedWritingIntoTemporaryFolders(id_);
    // Once reaped, the number may be given to another process, so it must not be signalled again.
    id_ = 0;
    return status;
}

}  // namespace drive
