#pragma once
#include <string>

enum class LockMsgStatus : int { Unlock = 0, Lock = 1, TimeOut = 2 };
const char* LockMsgStatusName(LockMsgStatus status);

// A request that locks the network until its response arrives. Message classes are named by
// their wire id; the class names go into the log lines.
class LockMsgInfo {
public:
    LockMsgInfo(int msgType, std::string msgName, float lockTime, int resMsgType, std::string resMsgName)
        : _msgType(msgType), _msgName(std::move(msgName)), _lockTime(lockTime), _resMsgType(resMsgType),
          _resMsgName(std::move(resMsgName)) {}

    int MsgType() const { return _msgType; }
    const std::string& MsgName() const { return _msgName; }
    float LockTime() const { return _lockTime; }
    int ResMsgType() const { return _resMsgType; }
    const std::string& ResMsgName() const { return _resMsgName; }

private:
    int _msgType;
    std::string _msgName;
    float _lockTime;
    int _resMsgType;
    std::string _resMsgName;
};
