# The values that differ from product to product. Set them with -D; the code reads shell/BuildSettings.h.

set(NOX_SCRIPT_KEY "" CACHE STRING "The key that packed scripts are enciphered with; random when empty")
set(NOX_REWARDED_AD_UNIT c1e09f47d23b6a05 CACHE STRING "The ad unit id of rewarded videos")
set(NOX_INTERSTITIAL_AD_UNIT e58d0b93a6f1c247 CACHE STRING "The ad unit id of interstitials")
set(NOX_BANNER_AD_UNIT 9d2a7b06e1f3c854 CACHE STRING "The ad unit id of the banner")
set(NOX_ATTRIBUTION_TOKEN k4rt8vq2m0xe CACHE STRING "The app's token at the attribution service")

if(NOX_SCRIPT_KEY STREQUAL "")
    # Kept, so that a game packed before a rebuild still runs after it.
    set(key_file ${PROJECT_BINARY_DIR}/script.key)
    if(NOT EXISTS ${key_file})
        file(READ /dev/urandom random_key LIMIT 8 HEX)
        file(WRITE ${key_file} ${random_key})
        file(CHMOD ${key_file} PERMISSIONS OWNER_READ OWNER_WRITE)
    endif()
    file(READ ${key_file} NOX_SCRIPT_KEY)
endif()

# Nobody has the private half of this key: a product sets its server's.
set(NOX_RSA_PUBLIC_KEY "" CACHE STRING "The RSA public key in use until a script sets one, as PEM")
if(NOX_RSA_PUBLIC_KEY STREQUAL "")
    set(NOX_RSA_PUBLIC_KEY [[
-----BEGIN PUBLIC KEY-----
MIGfMA0GCSqGSIb3DQEBAQUAA4GNADCBiQKBgQDtO55wMdldoWDSnpHErBmxIdPG
LiCHY9E745MS+qPaYzLf+pz0BaFPOT  RW3qfeUOqNkkkZheyy64zSSEoseKzBhcam
3jZ9THbK+p9RR6VRUiq2PFpuJRW5zJ9uxz4xMcsejqvPML5gRkykk322b8JH8RFj
cIoah4EVYDsq8jBq/wIDAQAB
-----END PUBLIC KEY-----]])
endif()

configure_file(${PROJECT_SOURCE_DIR}/src/shell/BuildSettings.cpp.in ${PROJECT_BINARY_DIR}/BuildSettings.cpp @ONLY)

set(NOX_DEFAULT_FONT /usr/share/fonts/truetype/wqy/wqy-microhei.ttc
    CACHE FILEPATH "The system's font, for labels that name none")
