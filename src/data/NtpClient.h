#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "data/Singleton.h"
#include "engine/Clock.h"

// The date the daily screens treat as today, and whether it is usable. The sync the game runs
// takes the device clock; GetNetworkTime asks an NTP server (client mode) instead.
class NtpClient : public Singleton<NtpClient> {
  public:
    std::string ntpServer = "pool.ntp.org";
    std::uint16_t ntpPort = 123;
    int receiveTimeoutMs = 10000;

    engine::DateTime now;  // local
    int running = -1;      // 0: now is valid; -1: the last sync failed or has not run

    void Awake() override;
    void StartSyncTime();
    // Blocks until the server answers or the timeout passes; a failure or a short answer leaves now
    // and sets running -1.
    void GetNetworkTime();
    // The local time of an answer's transmit stamp; none for an answer shorter than a packet.
    static std::optional<engine::DateTime> ReadAnswer(std::span<const std::uint8_t> answer);
};
