// Lights the game area: the picture times the ambient factor, brightened
// around each light. uGameTime is the phase: 0 day (lights only), 1 dawn,
// 2 night, 3 dusk; at night and in the half light the lights reach further
// and burn brighter.
uniform sampler2D texture;
uniform float uAmbient;
uniform vec3 uAmbientColor;
uniform vec2 uTargetSize;
uniform int uGameTime;
uniform int uLightCount;
uniform vec2 uLightPos[32];
uniform float uLightRadius[32];
uniform float uLightFlicker[32];

void main()
{
    vec4 pixel = texture2D(texture, gl_TexCoord[0].xy);
    vec3 c = pixel.rgb * 255.0;
    // Pixel coordinates from the top-left corner, as the lights are given.
    vec2 p = vec2(floor(gl_FragCoord.x), uTargetSize.y - 1.0 - floor(gl_FragCoord.y));
    vec3 lit = c * uAmbient * uAmbientColor;
    for (int i = 0; i < 32; ++i) {
        if (i >= uLightCount)
            break;
        float rad = uLightRadius[i];
        if (uGameTime != 0)
            rad = rad * 1.5;
        float rad2 = rad * rad;
        vec2 d = p - uLightPos[i];
        float d2 = dot(d, d);
        if (d2 > rad2)
            continue;
        float v = rad / max(d2, 0.001) + 0.965 + uLightFlicker[i];
        float w;
        if (uGameTime == 0) {
            w = min(v, 1.5);
            if (d2 > 0.375 * rad2) w = w * 0.9;
            if (d2 > 0.625 * rad2) w = w * 0.9;
            if (d2 > 0.875 * rad2) w = w * 0.9;
        } else {
            w = min(1.8 * v, 2.5);
            if (d2 > 0.375 * rad2) w = w * 0.9;
            if (d2 > 0.625 * rad2) w = w * 0.75;
            if (d2 > 0.875 * rad2) w = w * 0.65;
        }
        if (w > 1.0)
            lit += vec3(w - 1.0 + 0.2, w - 1.0, w - 1.0) * c;
    }
    gl_FragColor = vec4(floor(clamp(lit, 0.0, 255.0)) / 255.0, pixel.a);
}
