/*
 * Checks the digest, cipher, Base64 and CRC functions that Lua scripts reach under Host against
 * outside results. Expressions go to the game as text, and their values come back as one string,
 * joined by spaces. The RSA tests exchange keys and ciphertext with the openssl command through
 * files in a scratch folder, so the keys must be made before a script loads them. Lua globals set
 * by one call serve the later calls of the same test.
 */
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "support/Process.h"
#include "support/TestGame.h"
#include "util/Crypto.h"

#include <algorithm>

namespace nox::test {
namespace {

class CipherTest : public testing::Test {
protected:
    CipherTest() { game.Run("U, Crc = Host.Utils, Host.Tools.webSecurity.WebCrc32Helper"); }

    // Arguments are split at spaces, so none may contain one. ASSERT_EQ returns only from this
    // helper: a failing command fails the test, but the caller runs on.
    static void OpenSsl(const std::string& arguments) {
        Process process(Split("openssl " + arguments, ' '));
        ASSERT_EQ(process.Wait(), 0) << process.Output();
    }

    // A 1024-bit key gives cipher blocks of 128 bytes, of which PKCS #1 padding takes at least 11
    // and leaves 117 for text. The -traditional flag selects the private key layout whose byte
    // offsets the garbled keys rely on.
    void MakeKeys() {
        OpenSsl("genrsa -traditional -out private.pem 1024");
        OpenSsl("rsa -in private.pem -pubout -out public.pem");
        game.Run("private, public = Host.FileUtils.ReadFile('private.pem'), "
                 "Host.FileUtils.ReadFile('public.pem')");
    }

    TempWorkingFolder folder;
    TestGame game;
};

// The expected values are published vectors, or come from the openssl command and from zlib.
TEST_F(CipherTest, DigestsCiphersAndEncodingsMatchTheirStandards) {
    WriteWholeFile("million", std::string(1000000, 'a'));
    // Sixteen characters give AES output of 32 bytes, 44 in Base64, because a full block still
    // gets a block of padding. GetCrc32 results are signed and need the mask; GetCRC32Str is
    // unsigned. Lua index 256 is the table entry for byte 255.
    const std::pair<const char*, const char*> cases[] = {
        {"U.GetMd5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
        {"Host.Util.Md5('a中😀')", "8333a989716d43fdc237f252e43146ad"},
        {"Host.Util.Md5File('million')", "7707d6ae4e027c70eea2a935c2296f21"},
        {"U.AESDecrypt('0123456789abcdef', 'kkkkkkkkkkkkkkkk', 'iiiiiiiiiiiiiiii')",
         "A9TQK2mQueQ5c5Hl4ArPo6GT+CHFT9TJfRnrpGtGqV4="},
        {"U.AESDecrypt('', ('k'):rep(32), 'iiiiiiiiiiiiiiii')", "XRHEmvGLSz5IJQg2K9LIVw=="},
        {"U.EncodeBase64('fooba'), U.DecodeBase64(' Zm9v\\r\\nYg=\\t='), #U.DecodeBase64('')",
         "Zm9vYmE= foob 0"},
        {"U.GetCRC32Str('123456789'), U.GetCRC32Str(''), Host.CRC32Cls.GetCRC32Str({255})",
         "3421780262 0 4278190080"},
        {"U.GetCRC32Str('é😀\\xff') == U.GetCRC32Str('?' .. '?' .. '?')", "true"},
        {"#Host.CRC32Cls.GetCRC32Table(), ('%x'):format(Host.CRC32Cls.GetCRC32Table()[256])", "256 2d02ef8d"},
        {"('%x %x'):format(Crc(true):GetCrc32('123456789') & 0xFFFFFFFF, Crc(0x82F63B78, "
         "false):GetCrc32('123456789') & 0xFFFFFFFF)",
         "fc891918 e3069283"},
    };
    for (const auto& [expressions, expected] : cases)
        EXPECT_EQ(game.Eval(expressions), expected) << expressions;

    for (const std::string text : {"Zm9", "Zm9v!A==", "Zg==Zg==", "Z===", "Zg=A"})
        EXPECT_THAT(game.ErrorOf("U.DecodeBase64('" + text + "')"), HasSubstr("not valid Base64")) << text;
    EXPECT_THAT(game.ErrorOf("U.AESDecrypt('', 'short', ('i'):rep(16))"), HasSubstr("not 5"));
    EXPECT_THAT(game.ErrorOf("U.AESDecrypt('', ('k'):rep(24), '')"), HasSubstr("IV has 16"));
    EXPECT_THAT(game.ErrorOf("Host.Util.Md5File('.')"), HasSubstr("cannot read"));
}

TEST_F(CipherTest, ACrcCanBeStreamedAndCombinedInBothModes) {
    for (const std::string mode : {"false", "true"}) {
        // SlurpBlock counts its offset from zero, so 2 and 4 pick 'head' out of '..head'. The
        // reader returns an empty string once rest is used up. copied must be global because the
        // next Eval reads it.
        game.Run("make = function() return Crc(" + mode + R"() end
            head, tail = 'head', ('tail!'):rep(4000)
            whole = make():GetCrc32(head .. tail)
            combined = make(); combined:SlurpBlock('..head', 2, 4); combined:Combine(make():GetCrc32(tail), #tail)
            streamed = make(); streamed:GetCrc32(head)
            local rest; rest, copied = tail, ''
            streamed:GetCrc32AndCopy(function(n) local part = rest:sub(1, n); rest = rest:sub(n + 1); return part end,
                                     function(part) copied = copied .. part end))");
        // The streamed CRC carries on from head, yet TotalBytesRead is 5 * 4000 = 20000, not
        // 20004: GetCrc32AndCopy starts the count anew.
        EXPECT_EQ(game.Eval("combined.Crc32Result == whole, streamed.Crc32Result == whole, "
                            "streamed.TotalBytesRead, copied == tail"),
                  "true true 20000 true");
        // -1 and 0xFFFFFFFF are the same 32 bits. With byte 0 they select table entry 255, and
        // 0x2D02EF8D ^ 0x00FFFFFF = 0x2DFD1072 = 771559538, whichever mode is set.
        EXPECT_EQ(game.Eval("make():ComputeCrc32(5, 7), make():ComputeCrc32(-1, 0), "
                            "make():_InternalComputeCrc32(0xFFFFFFFF, 0)"),
                  "-301047508 771559538 771559538");
    }
    EXPECT_THAT(game.ErrorOf("Crc():SlurpBlock('abc', 2, 2)"), HasSubstr("outside"));
    EXPECT_THAT(game.ErrorOf("Crc():GetCrc32(nil)"), HasSubstr("The input stream must not be null."));
}

TEST_F(CipherTest, RsaTalksToTheOpensslCommandInBlocks) {
    EXPECT_EQ(game.Eval("#U.RSAEncrypt(('x'):rep(117)), #U.RSADecrypt('AAAA')"), "172 0");
    EXPECT_THAT(game.TakeInfos(), Contains("_privateKeyRsaProvider is null"));

    MakeKeys();
    // The text has 119 bytes, two more than a block holds, so its last character is split: the
    // first byte ends block one, and B8 AD make up block two.
    game.Run("U.SetRSAPublicKey(public); U.SetRSAPrivateKey(private); text = ('x'):rep(116) .. '中'");
    const std::string cipher = FromBase64(game.Eval("U.RSAEncrypt(text)"));
    ASSERT_EQ(cipher.size(), 256);
    WriteWholeFile("cipher", cipher.substr(128));
    OpenSsl("pkeyutl -decrypt -inkey private.pem -in cipher -out plain");
    EXPECT_EQ(ReadWholeFile("plain"), "\xB8\xAD");
    // Half a character on its own is not valid text.
    EXPECT_EQ(game.Eval("U.RSADecrypt('" + ToBase64(cipher.substr(128)) + "')"), "\uFFFD\uFFFD");

    OpenSsl("pkeyutl -encrypt -pubin -inkey public.pem -in plain -out cipher");
    // Blocks are independent, so one from the game and one from openssl form a valid message. The
    // split character must come out whole.
    const std::string theirs = cipher.substr(0, 128) + ReadWholeFile("cipher");
    EXPECT_EQ(game.Eval("U.RSADecrypt('" + ToBase64(theirs) + "') == text"), "true");
    // Without its first byte the cipher has 255 bytes, not a whole number of blocks, and gives
    // empty text. The expected space merely separates two empty results.
    EXPECT_EQ(game.Eval("U.RSADecrypt('" + ToBase64(theirs.substr(1)) + "'), U.RSADecrypt(U.RSAEncrypt(''))"),
              " ");
}

// Newer libraries answer a wrong key with random bytes unless told not to.
TEST_F(CipherTest, AWrongPrivateKeyGivesEmptyText) {
    OpenSsl("genrsa -traditional -out other.pem 1024");
    MakeKeys();
    game.Run("U.SetRSAPublicKey(public); U.SetRSAPrivateKey(Host.FileUtils.ReadFile('other.pem'))");
    for (const char* text : {"'hello'", "('x'):rep(300)"}) {
        EXPECT_EQ(game.Eval(fmt::format("#U.RSADecrypt(U.RSAEncrypt({}))", text)), "0") << text;
        EXPECT_THAT(game.TakeInfos(), Contains(HasSubstr("cannot decipher with RSA"))) << text;
    }
}

TEST_F(CipherTest, AGarbledKeyIsAnErrorOrNoKey) {
    MakeKeys();
    // place counts from 1. With byte, that position is replaced; without it, only the bytes before
    // place remain, so 500 keeps 499. The extra parentheses drop gsub's second result, the match
    // count.
    game.Run(R"(
        function garbled(pem, place, byte)
            local der = U.DecodeBase64((pem:gsub('%-%-%-%-%-.-%-%-%-%-%-', '')))
            return U.EncodeBase64(der:sub(1, place - 1) .. (byte and byte .. der:sub(place + 1) or ''))
        end
        Rsa = Host.RSACryptoService)");
    // In the private key, byte 1 opens the outer sequence, 6 is the length of the version and 7
    // its value, so each place trips a different check. Byte 10 of the public key lies in the
    // algorithm identifier; that leaves no key, and Encrypt reports it.
    const std::pair<const char*, const char*> cases[] = {
        {"Rsa(garbled(private, 1, 'x'), '')", "Unexpected value read binr.ReadUInt16()"},
        {"Rsa(garbled(private, 6, 'x'), '')", "Unexpected version"},
        {"Rsa(garbled(private, 7, 'x'), '')", "Unexpected value read binr.ReadByte()"},
        {"Rsa(garbled(private, 500), '')", "ends too early"},
        {"Rsa('', garbled(public, 100))", "ends too early"},
        {"Rsa('', garbled(public, 10, 'x')):Encrypt('')", "_publicKeyRsaProvider is null"},
        {"U.SetRSAPrivateKey('AAAA'); U.RSAEncrypt('')", "Utils.RSAEncrypt: Unexpected value"},
    };
    for (const auto& [chunk, expected] : cases)
        EXPECT_THAT(game.ErrorOf(chunk), HasSubstr(expected)) << chunk;
}

// A log or a message travels to crash reports and support mails; a key must not travel with it.
TEST_F(CipherTest, NoKeyIsEverLogged) {
    MakeKeys();
    // Base64 character 9 holds bits of key byte 7, the version, and character 13 of the public key
    // bits of byte 10, so both stay valid Base64 but fail as keys. update clears itself before the
    // failing call, so it runs once.
    game.Run(R"(
        function body(pem) return (pem:gsub('%-%-%-%-%-.-%-%-%-%-%-', ''):gsub('%s', '')) end
        privateBody, publicBody, aes = body(private), body(public), 'SecretAesKey0123'
        badPrivate = privateBody:sub(1, 8) .. 'x' .. privateBody:sub(10)
        badPublic = publicBody:sub(1, 12) .. 'x' .. publicBody:sub(14)
        U.SetRSAPublicKey(public); U.SetRSAPrivateKey(private)
        assert(U.RSADecrypt(U.RSAEncrypt('hello')) == 'hello')
        U.RSADecrypt(publicBody); U.AESDecrypt('hello', aes, ('i'):rep(16))
        U.SetRSAPublicKey(badPublic); U.RSAEncrypt('hello')
        function nox.update() nox.update = nil; U.SetRSAPrivateKey(badPrivate) end)");
    game.Step();
    Lines said;
    for (const char* chunk :
         {"U.SetRSAPrivateKey(badPrivate)", "U.SetRSAPrivateKey(privateBody:sub(1, 600))",
          "U.SetRSAPrivateKey(aes .. '!')", "Host.RSACryptoService(badPrivate, publicBody)",
          "U.AESDecrypt('hello', aes:sub(1, 9), aes)", "U.AESDecrypt('hello', aes, aes:sub(1, 9))"}) {
        said.push_back(game.ErrorOf(chunk));
        EXPECT_NE(said.back(), "") << chunk;
    }
    for (const Lines& lines : {game.TakeInfos(), game.TakeWarnings(), game.TakeErrors()})
        said.insert(said.end(), lines.begin(), lines.end());
    // Makes sure that log lines and a traceback were collected, since the search below would also
    // pass on an empty list.
    EXPECT_THAT(said,
                AllOf(Contains(HasSubstr("_publicKeyRsaProvider is null")),
                      Contains(HasSubstr("not a whole number of blocks")), Contains(HasSubstr("traceback"))));

    // Any run of 16 characters of a key holds one of these pieces.
    Lines pieces;
    for (const char* key : {"privateBody", "publicBody", "badPrivate", "badPublic", "aes"}) {
        const std::string text = game.Eval(key);
        // A tail shorter than 8 is left out, since a piece of one or two characters would match
        // ordinary text.
        for (size_t i = 0; i + 8 <= text.size(); i += 8)
            pieces.push_back(text.substr(i, 8));
    }
    for (const std::string& line : said) {
        EXPECT_TRUE(std::none_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
            return line.find(piece) != line.npos;
        })) << line;
    }
}

} // namespace
} // namespace nox::test
