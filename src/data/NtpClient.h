#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/Singleton.h"
#include "engine/Clock.h"

// The date the daily screens treat as today, and whether it is usable. The sync the game runs
// takes the device clock; GetNetworkTime asks an NTP server (client mode) instead. The query
// trusts no answer it cannot tie to its own request, and never takes a time the server itself
// disowns (a kiss-o'-death, an unsynchronised clock).
class NtpClient : public Singleton<NtpClient> {
  public:
    // What one datagram received after the request is to the query.
    enum class AnswerCheck {
        accepted,  // the server's answer to this request, with a time to take
        stray,     // not an answer to this request (cut short, or another request's stamp): wait on
        refused,   // the server's answer to this request, but it gives no time to take
    };

    std::string ntpServer = "pool.ntp.org";
    std::uint16_t ntpPort = 123;
    int receiveTimeoutMs = 10000;

    engine::DateTime now;  // local
    int running = -1;      // 0: now is valid; -1: the last sync failed or has not run

    void Awake() override;
    void StartSyncTime();
    // Blocks until the server answers or the timeout passes. Only datagrams from the server's
    // address and port are read; strays are passed over until the timeout. A refused answer, a
    // timeout or a failure to reach the server leaves now and sets running -1.
    void GetNetworkTime();
    // The local time of an answer's transmit stamp; none for an answer shorter than a packet.
    static std::optional<engine::DateTime> ReadAnswer(std::span<const std::uint8_t> answer);
    // Judges an answer against the transmit stamp the request carried.
    static AnswerCheck CheckAnswer(std::span<const std::uint8_t> answer, std::uint64_t requestStamp);
};
